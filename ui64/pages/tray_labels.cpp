// The tray status labels.
#include "ui64/pages/tray_labels.h"

const TrayLabelEntry gTrayLabelTable[59] = {};

// Interim until the labels are painted.
INT CtlPaintTrayStatus(DriverContext *, PageRecord *, ControlRecord *, UINT, DWORD, DWORD) { return 0; }
INT CtlPaintTrayStatusPaperMedia(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                                 DWORD tray) {
  return CtlPaintTrayStatus(context, page, control, message, tray, TRAY_STYLE_PAPER_MEDIA);
}
INT CtlPaintTrayStatusPaper(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            DWORD tray) {
  return CtlPaintTrayStatus(context, page, control, message, tray, TRAY_STYLE_PAPER);
}
INT CtlPaintTrayStatusLabel(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            DWORD tray) {
  return CtlPaintTrayStatus(context, page, control, message, tray, TRAY_STYLE_LABEL);
}
INT CtlPaintStatusLabels(DriverContext *, PageRecord *, ControlRecord *, UINT) { return 0; }
