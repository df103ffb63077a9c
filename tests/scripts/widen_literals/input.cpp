// u"in a comment" and char16_t stay as they are
/* u'x' in a block comment */
const char16_t *a = u"x\"y" u"z";
char c = 'u';
wchar_t d = L'q';
int n = 1'000;
auto e = u'\'';
std::u16string s;
std::u16string_view v;
const char *m = "u\"not wide";
auto r = R"(u"raw)";
auto y = u8"narrow";
int menu_; my_char16_t x; char16_ty z;
std::basic_string<char16_t> t = std::u16string(u"q");
