// The driver's language table and the lookups between language ids, two-letter codes, help
// file names and Windows locales.
#include "core/items/locale_codes.h"

#include <wchar16.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"
#include "core/items/item_values.h"
#include "core/system/printer_info.h"
#include "storage/printer_data.h"

namespace {

constexpr LangRow kLangTable[] = {
    { 0, 0x11, 0, W("jp")},  // 0
    { 1, 0x09, 0, W("us")},
    { 2, 0x05, 0, W("cz")},
    { 3, 0x06, 0, W("dn")},
    { 4, 0x07, 0, W("gm")},
    { 5, 0x0a, 0, W("sp")},  // 5
    { 6, 0x0c, 0, W("fr")},
    { 7, 0x10, 0, W("it")},
    { 8, 0x0e, 0, W("hn")},
    { 9, 0x13, 0, W("dt")},
    {10, 0x14, 0, W("nw")},  // 10
    {11, 0x15, 0, W("pl")},
    {12, 0x16, 0, W("pr")},
    {13, 0x0b, 0, W("fn")},
    {14, 0x1d, 0, W("sw")},
    {16, 0x04, 2, W("cs")},  // 15
    {17, 0x04, 1, W("ct")},
    {18, 0x12, 0, W("kr")},
    {15, 0x19, 0, W("ru")},
    {LANG_ID_END, 0, 0, nullptr},
};

constexpr LPCWSTR kDefaultCode = W("us");
constexpr DWORD kHelpFileNameChars = 1025;  // 2050 bytes
constexpr WORD kItemLanguageId = 169;

const LangRow *LangFindByCode(LPCWSTR code) {
  if (!code || !code[0] || !code[1]) return nullptr;
  for (const LangRow *row = kLangTable; row->langId != LANG_ID_END; row++)
    if (WcsNICmp(row->code, code, 2) == 0) return row;
  return nullptr;
}

const LangRow *LangFindById(WORD langId) {
  for (const LangRow *row = kLangTable; row->langId != LANG_ID_END; row++)
    if (row->langId == langId) return row;
  return nullptr;
}

// The two characters before the last dot of `fileName`, or null.
LPCWSTR FileNameCode(LPCWSTR fileName) {
  LPCWSTR dot = WcsRChr(fileName, W('.'));
  if (!dot || dot - fileName < 2) return nullptr;
  return dot - 2;
}

}  // namespace

const LangRow *LangGetTable(void) { return kLangTable; }

WORD LangIdFromCode(LPCWSTR code) {
  const LangRow *row = LangFindByCode(code);
  return row ? row->langId : LANG_ID_DEFAULT;
}

LPCWSTR LangCodeCanonical(LPCWSTR code) {
  const LangRow *row = LangFindByCode(code);
  return row ? row->code : kDefaultCode;
}

LPCWSTR LangIdToCode(WORD langId) {
  const LangRow *row = LangFindById(langId);
  return row ? row->code : kDefaultCode;
}

LPCWSTR LangGetCode(const DriverContext *context) {
  return LangIdToCode((WORD)ItemGetValueById(context, kItemLanguageId, nullptr));
}

BOOL LangIdIsKnown(WORD langId) { return LangFindById(langId) != nullptr; }

WORD LangIdToWinLanguage(WORD langId, WORD *subLanguage) {
  if (subLanguage) *subLanguage = 0;
  const LangRow *row = LangFindById(langId & 0xff);
  if (!row) return 0;
  if (subLanguage) *subLanguage = row->subLanguage;
  return row->primaryLanguage;
}

WORD LangIdToWinPrimaryLanguage(WORD langId) { return LangIdToWinLanguage(langId, nullptr); }

WORD LangIdFromUserLocale(void) {
  LCID lcid = GetUserDefaultLCID();
  WORD primary = (WORD)(lcid & 0x3ff);
  WORD sub = (WORD)((lcid >> 10) & 0x3f);
  for (const LangRow *row = kLangTable; row->langId != LANG_ID_END; row++) {
    if (row->primaryLanguage != primary) continue;
    if (sub != 0 && row->subLanguage != sub) continue;
    return row->langId;
  }
  return LANG_ID_END;
}

BOOL LangUsesDecimalComma(const DriverContext *context) {
  DWORD langId = (DWORD)ItemGetValueById(context, kItemLanguageId, nullptr);
  return langId >= 2 && langId <= 15;
}

WORD LangIdFromFileName(LPCWSTR fileName) {
  LPCWSTR code = FileNameCode(fileName);
  return code ? LangIdFromCode(code) : LANG_ID_DEFAULT;
}

LPCWSTR LangCodeFromFileName(LPCWSTR fileName) {
  LPCWSTR code = FileNameCode(fileName);
  return code ? LangCodeCanonical(code) : kDefaultCode;
}

WORD LangIdFromHelpFileName(const DriverContext *context) {
  WCHAR name[kHelpFileNameChars];
  if (!context || !PrnGetHelpFileNameOf(name, kHelpFileNameChars, context->printer)) return LANG_ID_DEFAULT;
  return LangIdFromFileName(name);
}

LPCWSTR LangCodeFromHelpFileName(const DriverContext *context) {
  return context ? LangCodeFromPrinterHelpFileName(context->printer) : kDefaultCode;
}

LPCWSTR LangCodeFromPrinterHelpFileName(HANDLE printer) {
  WCHAR name[kHelpFileNameChars];
  if (!PrnGetHelpFileNameOf(name, kHelpFileNameChars, printer)) return kDefaultCode;
  return LangCodeFromFileName(name);
}

WORD LangIdFromDriverHelpFile(DriverContext *context) {
  if (!context || !context->workArea) return LANG_ID_DEFAULT;
  LPWSTR name = context->workArea->text;
  return PrnGetDriverHelpFileName(name, context) ? LangIdFromFileName(name) : LANG_ID_DEFAULT;
}

LPCWSTR LangCodeFromDriverHelpFile(DriverContext *context) {
  if (!context || !context->workArea) return kDefaultCode;
  LPWSTR name = context->workArea->text;
  return PrnGetDriverHelpFileName(name, context) ? LangCodeFromFileName(name) : kDefaultCode;
}
