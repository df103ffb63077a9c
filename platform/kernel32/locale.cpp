// The machine's locale identifiers: setting "lcid" (a number, "0x0411" or decimal); without
// it 0x0409, or 0x0411 when the ANSI code page is 932. A user added with a locale of their own
// gets it as the user default; the system locale stays the machine's.
#include "platform/internal/locale.h"

#include <cstring>

#include "platform/internal/codepage.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "windows.h"

namespace {

// One known locale and the country code Windows gives it (LOCALE_ICOUNTRY).
struct LocaleRow {
  LCID lcid;
  const char16_t *country;
};

static constexpr LocaleRow kLocales[] = {
    {0x0404, u"886"},  // Chinese (Taiwan)
    {0x0407, u"49"},   // German (Germany)
    {0x0409, u"1"},    // English (United States)
    {0x040C, u"33"},   // French (France)
    {0x0410, u"39"},   // Italian (Italy)
    {0x0411, u"81"},   // Japanese (Japan)
    {0x0412, u"82"},   // Korean (Korea)
    {0x0413, u"31"},   // Dutch (Netherlands)
    {0x0416, u"55"},   // Portuguese (Brazil)
    {0x0419, u"7"},    // Russian (Russia)
    {0x0804, u"86"},   // Chinese (China)
    {0x0809, u"44"},   // English (United Kingdom)
    {0x080A, u"52"},   // Spanish (Mexico)
    {0x0816, u"351"},  // Portuguese (Portugal)
    {0x0C09, u"61"},   // English (Australia)
    {0x0C0A, u"34"},   // Spanish (Spain)
    {0x0C0C, u"2"},    // French (Canada)
    {0x1009, u"2"},    // English (Canada)
};

const LocaleRow *FindLocale(LCID lcid) {
  for (const LocaleRow &r : kLocales)
    if (r.lcid == lcid) return &r;
  return nullptr;
}

LCID MachineLcid() {
  long lcid = plat::MachineSettingInt("lcid", 0);
  if (lcid > 0 && lcid <= 0xFFFFF) return (LCID)lcid;
  return plat::AnsiCodePage() == 932 ? 0x0411 : 0x0409;
}

LCID UserLcid() {
  uint32_t own = plat::CurrentIdentityLcid();
  return own ? (LCID)own : MachineLcid();
}

// The locale an argument names: the two defaults and the neutral ids resolve to the caller's.
LCID ResolveLcid(LCID lcid) {
  switch (lcid) {
    case LOCALE_USER_DEFAULT:
    case LOCALE_NEUTRAL:
      return UserLcid();
    case LOCALE_SYSTEM_DEFAULT:
      return MachineLcid();
    default:
      return lcid;
  }
}

}  // namespace

namespace plat {

bool LocaleIsKnown(uint32_t lcid) { return FindLocale(lcid) != nullptr; }

}  // namespace plat

WINBASEAPI LCID WINAPI GetUserDefaultLCID(void) { return UserLcid(); }
WINBASEAPI LCID WINAPI GetSystemDefaultLCID(void) { return MachineLcid(); }
WINBASEAPI LANGID WINAPI GetUserDefaultLangID(void) { return LOWORD(UserLcid()); }
WINBASEAPI LANGID WINAPI GetSystemDefaultLangID(void) { return LOWORD(MachineLcid()); }

// Caveats: only LOCALE_ICOUNTRY is answered; other kinds fail with ERROR_INVALID_FLAGS. A
// locale the machine's table lacks fails with ERROR_INVALID_PARAMETER.
WINBASEAPI int WINAPI GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
  DWORD err = 0;
  int result = 0;
  const LCTYPE kind = LCType & ~(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER);
  const LocaleRow *row = FindLocale(ResolveLcid(Locale));
  if (cchData < 0 || (cchData > 0 && !lpLCData)) {
    err = ERROR_INVALID_PARAMETER;
  } else if (kind != LOCALE_ICOUNTRY) {
    err = ERROR_INVALID_FLAGS;
  } else if (!row) {
    err = ERROR_INVALID_PARAMETER;
  } else if (LCType & LOCALE_RETURN_NUMBER) {
    DWORD number = 0;
    for (const char16_t *p = row->country; *p; p++) number = number * 10 + (DWORD)(*p - u'0');
    const int need = (int)(sizeof(DWORD) / sizeof(WCHAR));
    if (cchData == 0) result = need;
    else if (cchData < need) err = ERROR_INSUFFICIENT_BUFFER;
    else {
      memcpy(lpLCData, &number, sizeof number);
      result = need;
    }
  } else {
    int need = 1;
    for (const char16_t *p = row->country; *p; p++) need++;
    if (cchData == 0) result = need;
    else if (cchData < need) err = ERROR_INSUFFICIENT_BUFFER;
    else {
      for (int i = 0; i < need; i++) lpLCData[i] = row->country[i];
      result = need;
    }
  }
  if (err) SetLastError(err);
  return err ? 0 : result;
}
