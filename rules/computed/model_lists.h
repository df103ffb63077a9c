// Model lists and custom-size limits: which paper numbers are custom or free sizes, whether a
// custom paper is too wide for the finisher, on which edge a custom paper is fed, the paper
// classes of the models that sort papers into classes, the bypass test and the models that
// select trays automatically. Papers compare as signed 16-bit numbers; rules answer 0 or 1.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Paper numbers with a meaning of their own.
enum PaperNumber : SHORT {
  PAPER_USER_SIZE = 256,
  PAPER_FREE_SIZE_FIRST = 384,  // free sizes 1-10: 384-393
  PAPER_FREE_SIZE_LAST = 393,
  PAPER_PRINT_FREE_SIZE = 448,
  PAPER_FREE_SIZE_EXTRA = 449,  // a custom free size without a slot
  PAPER_SAME_SIZE = 1024,       // zdmOutPaperSize: the document's own size
};

// The free-size paper id table: rows 0-9 the free sizes 384-393, row 10 the user size, row 11
// the print free size.
constexpr int FREE_SIZE_PAPER_ID_COUNT = 12;
extern const SHORT gFreeSizePaperIds[FREE_SIZE_PAPER_ID_COUNT];

// One row of a paper-class table: {paper; class 1-3}. A table ends with paper 0.
typedef struct PaperClassRow {
  SHORT paper;
  WORD paperClass;
} PaperClassRow;

int CalcIsCustomPaper(const DriverContext *context, SHORT paper);    // 256, 384-393, 448, 449
int CalcIsFreeSizePaper(const DriverContext *context, SHORT paper);  // 384-393, 449
int PaperIsCustomSizeId(SHORT paper);                                // 256, 384-393, 448
int PaperIsFreeSizeTableId(SHORT paper, const DriverContext *context);
int PaperIsSameSizeId(SHORT paper);                                  // 1024
// Row (0-9) of dmPaperSize, resp. zdmOutPaperSize, in the free-size table when it holds a free
// size 384-393; -1 otherwise.
int PaperGetFreeSizeIndex(const DriverContext *context);
int PaperGetOutFreeSizeIndex(const DriverContext *context);

// Whether a custom paper is wider than the finisher takes: `flag` 1 tests the fixed limit
// 8501/1200 inch, 0 the limit of the installed finisher (1 when no finisher sets one). Other
// papers answer 1. The punch form applies the finisher limits only to their punch codes.
int CalcCustomWidthAboveMin(const DriverContext *context, int flag, SHORT paper);
int CalcCustomWidthAboveMinPunch(const DriverContext *context, int flag, SHORT paper);
// Tray orientation of a custom paper: 0 when its orientation item is 1, else 1.
int CalcCustomPaperFeed(const DriverContext *context, SHORT paper);

// The paper classes of the model; none on models that do not sort papers into classes.
const PaperClassRow *CalcGetPaperClassTable(const DriverContext *context);
// The zero-ended paper-source codes of the trays the class rules look at; none likewise.
const WORD *CalcGetClassTrayList(const DriverContext *context);
// Class 1-3 of the paper; 0 when the model has no table or the table no row for it.
int CalcGetPaperClass(const DriverContext *context, SHORT paper);
// 1 when a tray of the class tray list holds `paper`, resp. a paper of `paperClass`, with the
// tray orientation `orientation`.
int CalcListedTrayHasPaper(const DriverContext *context, SHORT paper, DWORD orientation);
int CalcListedTrayHasClass(const DriverContext *context, int paperClass, DWORD orientation);

// Rules on the effective output paper (zdmOutPaperSize with the document's size and the
// automatic sizes resolved). They may raise the default-output-size notification.
// 1 when the output paper is of `paperClass`; always 0 on models without classes.
int CalcOutPaperClassIs(DriverContext *context, int paperClass);
// Whether a listed tray feeds the output paper's class the way the print orientation needs,
// for the orientation flag `flag` (1 or 0); 0 whenever the bypass is in use.
int CalcPaperClassTrayOk(DriverContext *context, int flag);
// 1 when the document is fitted to the default output paper.
int CalcFittingCondition(DriverContext *context);

// 1 unless the main source or the tray of an enabled special page is the bypass (source 4).
int CalcBypassNotUsed(const DriverContext *context);
// 1 when one of the chapter tray items is the bypass.
int CalcChapterUsesBypass(const DriverContext *context);
// The stored value of any item; 0 for an id the table does not hold.
ULONGLONG CalcGetItemValue(const DriverContext *context, WORD id);

// 1 on the models that choose a tray by themselves for automatic selection.
int CalcIsAutoTrayModel(const DriverContext *context);
