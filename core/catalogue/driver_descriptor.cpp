// The static driver descriptor of the build and its table of supported driver names, shared
// by all three libraries.
#include "core/catalogue/context_template.h"

namespace {

// Driver names this build supports; the model values and flags are zero in this build.
constexpr DriverModelEntry kDriverModelRows[] = {
    {W("Zept Z2200"),  {0, 0, 0}, 0, 0},  // 0
    {W("Zept Z2210"),  {0, 0, 0}, 0, 0},
    {W("Zept Z2500"),  {0, 0, 0}, 0, 0},
    {W("Zept Z2510"),  {0, 0, 0}, 0, 0},
    {W("Zept Z3000"),  {0, 0, 0}, 0, 0},
    {W("Zept Z3010"),  {0, 0, 0}, 0, 0},  // 5
    {W("Zept Z3500"),  {0, 0, 0}, 0, 0},
    {W("Zept Z3510"),  {0, 0, 0}, 0, 0},
    {W("Zept Z4000"),  {0, 0, 0}, 0, 0},
    {W("Zept Z4010"),  {0, 0, 0}, 0, 0},
};
static_assert(sizeof kDriverModelRows / sizeof kDriverModelRows[0] == 10, "ten driver names");

// Identity of the driver family in the private devmode header ("ZEPT" read as a
// little-endian 32-bit number). Devmodes of every library and build carry the same value.
constexpr ULONGLONG kDriverIdentity = 0x5450455A;

constexpr DescriptorSlot N(ULONGLONG value) { return DescriptorSlot{.value = value}; }
constexpr DescriptorSlot T(LPCWSTR text) { return DescriptorSlot{.text = text}; }

}  // namespace

extern const DriverModelTable gDriverModelTable = {
    sizeof kDriverModelRows / sizeof kDriverModelRows[0], kDriverModelRows};

extern const DriverDescriptor gDriverDescriptor = {{
    N(0x401),              //  0 dmSpecVersion of new devmodes
    N(0x400),              //  1 dmDriverVersion of new devmodes
    T(W("zeptset.ini")),     //  2 per-printer user settings file; also zdmIniFileName
    T(W("zeptout.DLL")),     //  3 output-channel library of the renderer
    N(0x7f03),             //  4 default dmFields
    N(999),                //  5 model constant
    N(1),                  //  6 model constant
    N(4),                  //  7 model constant
    N(90),                 //  8 landscape rotation angle
    N(600),                //  9 model constant
    N(0),                  // 10 model constant
    N(1),                  // 11 default dmOrientation
    N(9),                  // 12 default dmPaperSize
    N(0),                  // 13 default dmPaperLength
    N(0),                  // 14 default dmPaperWidth
    N(100),                // 15 default dmScale
    N(1),                  // 16 default dmCopies
    N(7),                  // 17 default dmDefaultSource
    N(600),                // 18 default dmPrintQuality
    N(1),                  // 19 default dmColor
    N(1),                  // 20 default dmDuplex
    N(600),                // 21 default dmYResolution
    N(3),                  // 22 default dmTTOption
    N(0),                  // 23 default dmCollate
    T(W("A4")),              // 24 default dmFormName
    N(1),                  // 25 default dmICMMethod
    N(1),                  // 26 default dmICMIntent
    N(1),                  // 27 default dmMediaType
    N(1),                  // 28 default dmDitherType
    N(1),                  // 29 model constant
    N(1000),               // 30 model constant
    N(1),                  // 31 model constant
    N(999),                // 32 model constant
    N(kDriverIdentity),    // 33 identity constant of the driver family
    N(0),                  // 34 reserved
    N(322),                // 35 private layout version (major 3, minor 22)
    N(148),                // 36 model code, zdmMachineID
    N(1),                  // 37 driver type, zdmDriverType
    N(600),                // 38 default horizontal resolution
    N(600),                // 39 default vertical resolution
    N(1),                  // 40 default language
    N(1),                  // 41 default display language
    N(1),                  // 42 default unit
    N(1),                  // 43 model constant
    N(0),                  // 44 default zdmExtPrintArea
    N(16),                 // 45 fallback value of item 233
    N(32),                 // 46 model constant
    T(W("01.00")),           // 47 zdmiCDCVerStr
    T(W("01.00")),           // 48 zdmiZPJLVerStr
    T(W("US")),              // 49 fallback driver name
    T(W("")),                // 50 empty string
    T(W("zeptdef.ini")),     // 51 second ini file in the driver directory
    T(W("zoraux.dll")),      // 52 companion library copied at printer initialisation
    T(W("zeptexc.dll")),     // 53 shipped file name of the service library
    N(0),                  // 54 reserved
    T(W("KV37Sd64.dll")),    // 55 resource library named in the model data-base ini
    T(W("")),                // 56 empty string
    T(W("7.61")),            // 57 required FileVersion of a compiled model; install stamp
    N(322),                // 58 settings-file version, "ZstVersion"
    N(4250),               // 59 minimum free-size width, 1/1200 inch
    N(10204),              // 60 maximum free-size width
    N(6600),               // 61 minimum free-size length
    N(20408),              // 62 maximum free-size length
    T(W("zorinst.ini")),     // 63 install ini in the driver directory
    {.models = &gDriverModelTable},  // 64 supported driver names
}};
