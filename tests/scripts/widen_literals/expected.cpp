// u"in a comment" and char16_t stay as they are
/* u'x' in a block comment */
const WCHAR *a = W("x\"y") W("z");
char c = 'u';
wchar_t d = L'q';
int n = 1'000;
auto e = W('\'');
std::basic_string<WCHAR> s;
std::basic_string_view<WCHAR> v;
const char *m = "u\"not wide";
auto r = R"(u"raw)";
auto y = u8"narrow";
int menu_; my_char16_t x; char16_ty z;
std::basic_string<WCHAR> t = std::basic_string<WCHAR>(W("q"));
