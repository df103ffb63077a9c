// Property sheets of the common controls (comctl32): pages, the sheet header, the sheet's
// messages (PSM_*) and the notifications its pages receive (PSN_*).
#pragma once
#include "windef.h"
#include "winuser.h"

struct _PSP;
typedef struct _PSP *HPROPSHEETPAGE;

struct _PROPSHEETPAGEW;
typedef UINT(CALLBACK *LPFNPSPCALLBACKW)(HWND hwnd, UINT uMsg, struct _PROPSHEETPAGEW *ppsp);
typedef int(CALLBACK *PFNPROPSHEETCALLBACK)(HWND, UINT, LPARAM);

// Page flags.
#define PSP_DEFAULT 0x00000000
#define PSP_DLGINDIRECT 0x00000001
#define PSP_USEHICON 0x00000002
#define PSP_USEICONID 0x00000004
#define PSP_USETITLE 0x00000008
#define PSP_RTLREADING 0x00000010
#define PSP_HASHELP 0x00000020
#define PSP_USEREFPARENT 0x00000040
#define PSP_USECALLBACK 0x00000080
#define PSP_PREMATURE 0x00000400

// Messages of a page's callback.
#define PSPCB_ADDREF 0
#define PSPCB_RELEASE 1
#define PSPCB_CREATE 2

// A page description; dwSize is one of the sizes below (the whole record is the third form).
typedef struct _PROPSHEETPAGEW {
  DWORD dwSize;
  DWORD dwFlags;
  HINSTANCE hInstance;
  union {
    LPCWSTR pszTemplate;
    const void *pResource;  // a DLGTEMPLATE, with PSP_DLGINDIRECT
  };
  union {
    HICON hIcon;
    LPCWSTR pszIcon;
  };
  LPCWSTR pszTitle;
  DLGPROC pfnDlgProc;
  LPARAM lParam;
  LPFNPSPCALLBACKW pfnCallback;
  UINT *pcRefParent;
  LPCWSTR pszHeaderTitle;
  LPCWSTR pszHeaderSubTitle;
  HANDLE hActCtx;
} PROPSHEETPAGEW, *LPPROPSHEETPAGEW;
typedef const PROPSHEETPAGEW *LPCPROPSHEETPAGEW;

#define PROPSHEETPAGEW_V1_SIZE 72
#define PROPSHEETPAGEW_V2_SIZE 88
#define PROPSHEETPAGEW_V3_SIZE 96
static_assert(sizeof(PROPSHEETPAGEW) == PROPSHEETPAGEW_V3_SIZE, "page description");

// The most pages a sheet holds.
#define MAXPROPPAGES 100

// Sheet flags.
#define PSH_DEFAULT 0x00000000
#define PSH_PROPTITLE 0x00000001
#define PSH_USEHICON 0x00000002
#define PSH_USEICONID 0x00000004
#define PSH_PROPSHEETPAGE 0x00000008
#define PSH_WIZARD 0x00000020
#define PSH_USEPSTARTPAGE 0x00000040
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_USECALLBACK 0x00000100
#define PSH_HASHELP 0x00000200
#define PSH_MODELESS 0x00000400
#define PSH_RTLREADING 0x00000800
#define PSH_NOCONTEXTHELP 0x02000000

// The sheet header.
typedef struct _PROPSHEETHEADERW {
  DWORD dwSize;
  DWORD dwFlags;
  HWND hwndParent;
  HINSTANCE hInstance;
  union {
    HICON hIcon;
    LPCWSTR pszIcon;
  };
  LPCWSTR pszCaption;
  UINT nPages;
  union {
    UINT nStartPage;
    LPCWSTR pStartPage;
  };
  union {
    LPCPROPSHEETPAGEW ppsp;
    HPROPSHEETPAGE *phpage;
  };
  PFNPROPSHEETCALLBACK pfnCallback;
} PROPSHEETHEADERW, *LPPROPSHEETHEADERW;
typedef const PROPSHEETHEADERW *LPCPROPSHEETHEADERW;

#define PROPSHEETHEADERW_V1_SIZE 72
static_assert(sizeof(PROPSHEETHEADERW) == PROPSHEETHEADERW_V1_SIZE, "sheet header");

// Messages of the sheet's callback.
#define PSCB_INITIALIZED 1
#define PSCB_PRECREATE 2

// Notifications sent to pages (WM_NOTIFY with a PSHNOTIFY).
#define PSN_FIRST (0U - 200U)
#define PSN_SETACTIVE (PSN_FIRST - 0)
#define PSN_KILLACTIVE (PSN_FIRST - 1)
#define PSN_APPLY (PSN_FIRST - 2)
#define PSN_RESET (PSN_FIRST - 3)
#define PSN_HELP (PSN_FIRST - 5)
#define PSN_WIZBACK (PSN_FIRST - 6)
#define PSN_WIZNEXT (PSN_FIRST - 7)
#define PSN_WIZFINISH (PSN_FIRST - 8)
#define PSN_QUERYCANCEL (PSN_FIRST - 9)

typedef struct _PSHNOTIFY {
  NMHDR hdr;
  LPARAM lParam;  // PSN_APPLY: TRUE when OK closes the sheet; PSN_RESET: TRUE for the close button
} PSHNOTIFY, *LPPSHNOTIFY;

// Answers of PSN_APPLY (through DWLP_MSGRESULT).
#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1
#define PSNRET_INVALID_NOCHANGEPAGE 2
#define PSNRET_MESSAGEHANDLED 3

// Messages to the sheet window.
#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_REMOVEPAGE (WM_USER + 102)
#define PSM_ADDPAGE (WM_USER + 103)
#define PSM_CHANGED (WM_USER + 104)
#define PSM_RESTARTWINDOWS (WM_USER + 105)
#define PSM_REBOOTSYSTEM (WM_USER + 106)
#define PSM_CANCELTOCLOSE (WM_USER + 107)
#define PSM_QUERYSIBLINGS (WM_USER + 108)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_APPLY (WM_USER + 110)
#define PSM_SETTITLEW (WM_USER + 120)
#define PSM_PRESSBUTTON (WM_USER + 113)
#define PSM_SETCURSELID (WM_USER + 114)
#define PSM_GETTABCONTROL (WM_USER + 116)
#define PSM_ISDIALOGMESSAGE (WM_USER + 117)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)

// The sheet messages as calls on the sheet window `d`.
#define PropSheet_SetCurSel(d, hpage, index) SendMessageW((d), PSM_SETCURSEL, (WPARAM)(index), (LPARAM)(hpage))
#define PropSheet_RemovePage(d, index, hpage) SendMessageW((d), PSM_REMOVEPAGE, (WPARAM)(index), (LPARAM)(hpage))
#define PropSheet_AddPage(d, hpage) SendMessageW((d), PSM_ADDPAGE, 0, (LPARAM)(hpage))
#define PropSheet_Changed(d, page) SendMessageW((d), PSM_CHANGED, (WPARAM)(page), 0)
#define PropSheet_RestartWindows(d) SendMessageW((d), PSM_RESTARTWINDOWS, 0, 0)
#define PropSheet_RebootSystem(d) SendMessageW((d), PSM_REBOOTSYSTEM, 0, 0)
#define PropSheet_CancelToClose(d) PostMessageW((d), PSM_CANCELTOCLOSE, 0, 0)
#define PropSheet_QuerySiblings(d, wp, lp) SendMessageW((d), PSM_QUERYSIBLINGS, (WPARAM)(wp), (LPARAM)(lp))
#define PropSheet_UnChanged(d, page) SendMessageW((d), PSM_UNCHANGED, (WPARAM)(page), 0)
#define PropSheet_Apply(d) SendMessageW((d), PSM_APPLY, 0, 0)
#define PropSheet_SetTitle(d, style, text) SendMessageW((d), PSM_SETTITLEW, (WPARAM)(style), (LPARAM)(text))
#define PropSheet_PressButton(d, button) PostMessageW((d), PSM_PRESSBUTTON, (WPARAM)(button), 0)
#define PropSheet_SetCurSelByID(d, id) SendMessageW((d), PSM_SETCURSELID, 0, (LPARAM)(id))
#define PropSheet_GetTabControl(d) ((HWND)SendMessageW((d), PSM_GETTABCONTROL, 0, 0))
#define PropSheet_IsDialogMessage(d, msg) ((BOOL)SendMessageW((d), PSM_ISDIALOGMESSAGE, 0, (LPARAM)(msg)))
#define PropSheet_GetCurrentPageHwnd(d) ((HWND)SendMessageW((d), PSM_GETCURRENTPAGEHWND, 0, 0))

// Buttons of PSM_PRESSBUTTON.
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

// Dialog item ids of the sheet's own controls.
#define ID_APPLY_NOW 0x3021
#define ID_PSTAB 0x3020

// Answers of PropertySheetW for a modal sheet beside 1 (changes applied) and 0 (none).
#define ID_PSRESTARTWINDOWS 0x2
#define ID_PSREBOOTSYSTEM (ID_PSRESTARTWINDOWS | 0x1)

WINUSERAPI HPROPSHEETPAGE WINAPI CreatePropertySheetPageW(LPCPROPSHEETPAGEW constPropSheetPagePointer);
WINUSERAPI BOOL WINAPI DestroyPropertySheetPage(HPROPSHEETPAGE hPSPage);
WINUSERAPI INT_PTR WINAPI PropertySheetW(LPCPROPSHEETHEADERW lppsph);
