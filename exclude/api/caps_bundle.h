// The capability bundle of the settings API: one record with the answer of every supported
// capability identifier, its lists in blocks of their own, handed to the caller by a 32-bit
// value (the record lies below 2 GB) and taken back by it.
#pragma once
#include <windows.h>

#include <cstddef>

// One entry of a size list, in tenths of a millimetre.
typedef struct CapsBundleSize {
  // Two 32-bit values make an entry of 8 bytes, which the row for identifier 12 repeats as its
  // entrySize. Entry 3, for example, starts at byte 24 of the block, so a member added here would
  // have to change that 8 as well.
  LONG width;
  LONG length;
} CapsBundleSize;

// The record, 1144 bytes, little-endian, every pointer at a multiple of 8. A field whose
// identifier is not supported, whose group is not fetched or whose list is empty is 0 (its
// pointer null). Members are named by identifier: answerN a number, pairN the two values the
// identifier writes, countN with listN (32-bit values), sizesN or namesN (name slots) a list,
// padN the padding before a pointer.
typedef struct CapsBundle {
  // This pointer has no count beside it and no row in kCapsBundleFields, so a loop over the table
  // passes it by, and the map needs steps of its own when a record is filled or released. Its
  // length follows from the API version and is not stored in the record.
  BYTE *supportMap;  // copy of the status support map (32 bytes below API version 6, else 64)
  LONG answer1;
  // A count needs a pad behind it when it lies at a multiple of 8, because the pointer that
  // follows must do so too. Here answer1 takes bytes 8 to 11 and the count 12 to 15, so list2 can
  // follow at 16 without one.
  LONG count2;
  DWORD *list2;
  LONG count3;
  // count3 lies at 24 and ends at 28, where an 8-byte pointer may not start, so these four bytes
  // carry the layout on to 32. The compiler would leave the same gap by itself; the member makes
  // it visible. It holds no answer.
  DWORD pad3;
  // A pointer to arrays of 24 characters: names3[1] starts 24 bytes after names3[0]. The
  // parentheses matter, since CHAR *names3[24] would put 24 pointers, 192 bytes, into the record
  // itself and move every later member.
  CHAR (*names3)[24];
  LONG count4;
  DWORD pad4;
  DWORD *list4;
  LONG count5;
  DWORD pad5;
  CHAR (*names5)[64];
  LONG count6;
  DWORD pad6;
  DWORD *list6;
  LONG count7;
  DWORD pad7;
  CHAR (*names7)[64];
  LONG answer8;
  LONG answer9;
  LONG count10;
  DWORD pad10;
  // A walk over this block is bounded by count10, one over names11 by count11; no list borrows the
  // count of another. An empty list has a null pointer here, so the count has to be looked at
  // before the first entry is read.
  DWORD *list10;
  LONG count11;
  DWORD pad11;
  CHAR (*names11)[64];
  LONG count12;
  DWORD pad12;
  CapsBundleSize *sizes12;
  // Two 16-bit values in four bytes, so this pair and the next fill 160 to 167, the room of a
  // single pointer. Unlike a list, a pair lies inside the record and has no block to release.
  WORD pair13[2];
  WORD pair14[2];
  LONG count15;
  DWORD pad15;
  DWORD *list15;
  LONG count16;
  DWORD pad16;
  CHAR (*names16)[64];
  LONG answer17;
  LONG count18;
  DWORD *list18;
  LONG answer19;
  // The getter of identifiers 20 and 21 fills two signed SHORTs and copies them out as four bytes,
  // the size of this member. The elements are unsigned here, so a negative value would read as its
  // bit pattern, -1 as 65535.
  WORD pair20[2];
  WORD pair21[2];
  LONG answer22;
  LONG answer23;
  LONG answer24;
  LONG answer25;
  LONG answer26;
  LONG answer27;
  LONG answer28;
  LONG answer29;
  LONG count30;
  DWORD *list30;
  LONG answer31;
  LONG count32;
  DWORD *list32;
  LONG count33;
  DWORD pad33;
  CHAR (*names33)[64];
  LONG answer34;
  LONG answer35;
  LONG answer36;
  LONG answer37;
  LONG answer38;
  LONG count39;
  DWORD *list39;
  LONG count40;
  DWORD pad40;
  DWORD *list40;
  LONG count41;
  DWORD pad41;
  DWORD *list41;
  LONG answer42;
  LONG answer43;
  LONG answer44;
  LONG count45;
  DWORD *list45;
  LONG answer46;
  LONG count47;
  DWORD *list47;
  LONG answer48;
  LONG answer49;
  LONG answer50;
  LONG answer51;
  LONG answer52;
  LONG answer53;
  LONG count54;
  DWORD pad54;
  DWORD *list54;
  LONG answer55;
  LONG count56;
  DWORD *list56;
  LONG answer57;
  // From here on the members no longer follow the number of the identifier: 66 and 67 stand
  // between 57 and 60, and from answer257 on the numbers above 256 are mixed in with the lower
  // ones. An offset therefore cannot be worked out from an identifier; take it from the member or
  // from the table row.
  LONG count66;
  DWORD *list66;
  LONG count67;
  DWORD pad67;
  DWORD *list67;
  LONG answer60;
  LONG answer257;
  LONG count61;
  DWORD pad61;
  DWORD *list61;
  LONG answer62;
  LONG answer258;
  LONG answer259;
  LONG answer63;
  LONG answer260;
  LONG answer261;
  LONG answer64;
  LONG answer262;
  LONG answer263;
  LONG answer65;
  LONG answer264;
  LONG answer265;
  LONG count266;
  DWORD pad266;
  DWORD *list266;
  LONG count267;
  DWORD pad267;
  CHAR (*names267)[64];
  LONG count268;
  DWORD pad268;
  DWORD *list268;
  LONG count269;
  DWORD pad269;
  CHAR (*names269)[64];
  LONG answer270;
  LONG count271;
  DWORD *list271;
  LONG count272;
  DWORD pad272;
  CHAR (*names272)[64];
  LONG answer69;
  // The getter table has no row for 273, so CapsGetterFor gives null for it, though the record
  // keeps the member and its table row. Taking the member out would move answer274 from 672 to 668
  // and break the offset checks below.
  LONG answer273;
  LONG answer274;
  LONG count275;
  DWORD *list275;
  LONG answer70;
  LONG answer71;
  LONG answer72;
  LONG answer73;
  LONG answer74;
  LONG count75;
  DWORD *list75;
  LONG answer76;
  LONG count77;
  DWORD *list77;
  LONG answer78;
  LONG answer79;
  LONG answer80;
  LONG answer81;
  LONG answer82;
  LONG answer83;
  LONG answer276;
  LONG count277;
  DWORD *list277;
  LONG count278;
  DWORD pad278;
  DWORD *list278;
  LONG count279;
  DWORD pad279;
  CHAR (*names279)[64];
  LONG answer280;
  LONG count281;
  DWORD *list281;
  LONG count282;
  DWORD pad282;
  CHAR (*names282)[64];
  LONG count85;
  DWORD pad85;
  DWORD *list85;
  LONG count86;
  DWORD pad86;
  CHAR (*names86)[64];
  // 84 comes after 86 here, and its table row does likewise. This and the five numbers behind it
  // take 24 bytes from 872, so count92 lands on 896, a multiple of 8, and needs a pad.
  LONG answer84;
  LONG answer87;
  LONG answer88;
  LONG answer89;
  LONG answer90;
  LONG answer91;
  LONG count92;
  DWORD pad92;
  DWORD *list92;
  LONG count93;
  DWORD pad93;
  DWORD *list93;
  LONG answer94;
  LONG answer95;
  LONG answer96;
  LONG answer97;
  LONG answer98;
  LONG answer99;
  LONG answer100;
  LONG answer101;
  LONG answer102;
  LONG count103;
  DWORD *list103;
  LONG count104;
  DWORD pad104;
  DWORD *list104;
  LONG count105;
  DWORD pad105;
  DWORD *list105;
  LONG count106;
  DWORD pad106;
  DWORD *list106;
  LONG count107;
  DWORD pad107;
  DWORD *list107;
  LONG answer108;
  LONG count109;
  DWORD *list109;
  LONG answer110;
  LONG answer111;
  LONG answer112;
  LONG answer113;
  LONG answer114;
  LONG answer115;
  LONG answer116;
  LONG answer117;
  LONG answer118;
  LONG answer119;
  LONG answer120;
  LONG answer121;
  LONG answer122;
  LONG answer123;
  // The values of 124 and 125 are 32 bits wide, so a pair takes 8 bytes against 4 for the 16-bit
  // pairs: pair125 follows at 1120 and answer126 at 1128. Handling such a field as the 16-bit kind
  // would fill just half of it.
  LONG pair124[2];
  LONG pair125[2];
  LONG answer126;
  // Identifiers 5 and 127 use the same getter and the same item; what differs is the slot, 64
  // bytes there and 260 here. The two lists have counts and blocks of their own, and a pointer
  // stepped by the other list's slot size would land in the middle of a name.
  LONG count127;
  CHAR (*names127)[260];
} CapsBundle;

// Stops the build when a member moves, with the member's name in the message through #member. The
// macro leaves out the final semicolon so that a use reads like a statement. The fixed numbers
// hold with 8-byte pointers alone: with 4-byte ones answer1 would already fall on 4 instead of 8.
#define CAPS_BUNDLE_AT(member, offset) \
  static_assert(offsetof(CapsBundle, member) == (offset), "bundle offset of " #member)
// The pads have no lines of their own here; the check of the pointer behind a pad covers it. A
// member put in the middle shows at the next check: one more number before answer8, for example,
// would move it from 104 to 108.
CAPS_BUNDLE_AT(supportMap, 0);
CAPS_BUNDLE_AT(answer1, 8);
CAPS_BUNDLE_AT(count2, 12);
CAPS_BUNDLE_AT(list2, 16);
CAPS_BUNDLE_AT(count3, 24);
CAPS_BUNDLE_AT(names3, 32);
CAPS_BUNDLE_AT(count4, 40);
CAPS_BUNDLE_AT(list4, 48);
CAPS_BUNDLE_AT(count5, 56);
CAPS_BUNDLE_AT(names5, 64);
CAPS_BUNDLE_AT(count6, 72);
CAPS_BUNDLE_AT(list6, 80);
CAPS_BUNDLE_AT(count7, 88);
CAPS_BUNDLE_AT(names7, 96);
CAPS_BUNDLE_AT(answer8, 104);
CAPS_BUNDLE_AT(answer9, 108);
CAPS_BUNDLE_AT(count10, 112);
CAPS_BUNDLE_AT(list10, 120);
CAPS_BUNDLE_AT(count11, 128);
CAPS_BUNDLE_AT(names11, 136);
CAPS_BUNDLE_AT(count12, 144);
CAPS_BUNDLE_AT(sizes12, 152);
CAPS_BUNDLE_AT(pair13, 160);
CAPS_BUNDLE_AT(pair14, 164);
CAPS_BUNDLE_AT(count15, 168);
CAPS_BUNDLE_AT(list15, 176);
CAPS_BUNDLE_AT(count16, 184);
CAPS_BUNDLE_AT(names16, 192);
CAPS_BUNDLE_AT(answer17, 200);
CAPS_BUNDLE_AT(count18, 204);
CAPS_BUNDLE_AT(list18, 208);
CAPS_BUNDLE_AT(answer19, 216);
CAPS_BUNDLE_AT(pair20, 220);
CAPS_BUNDLE_AT(pair21, 224);
CAPS_BUNDLE_AT(answer22, 228);
CAPS_BUNDLE_AT(answer23, 232);
CAPS_BUNDLE_AT(answer24, 236);
CAPS_BUNDLE_AT(answer25, 240);
CAPS_BUNDLE_AT(answer26, 244);
CAPS_BUNDLE_AT(answer27, 248);
CAPS_BUNDLE_AT(answer28, 252);
CAPS_BUNDLE_AT(answer29, 256);
CAPS_BUNDLE_AT(count30, 260);
CAPS_BUNDLE_AT(list30, 264);
CAPS_BUNDLE_AT(answer31, 272);
CAPS_BUNDLE_AT(count32, 276);
CAPS_BUNDLE_AT(list32, 280);
CAPS_BUNDLE_AT(count33, 288);
CAPS_BUNDLE_AT(names33, 296);
CAPS_BUNDLE_AT(answer34, 304);
CAPS_BUNDLE_AT(answer35, 308);
CAPS_BUNDLE_AT(answer36, 312);
CAPS_BUNDLE_AT(answer37, 316);
CAPS_BUNDLE_AT(answer38, 320);
CAPS_BUNDLE_AT(count39, 324);
CAPS_BUNDLE_AT(list39, 328);
CAPS_BUNDLE_AT(count40, 336);
CAPS_BUNDLE_AT(list40, 344);
CAPS_BUNDLE_AT(count41, 352);
CAPS_BUNDLE_AT(list41, 360);
CAPS_BUNDLE_AT(answer42, 368);
CAPS_BUNDLE_AT(answer43, 372);
CAPS_BUNDLE_AT(answer44, 376);
CAPS_BUNDLE_AT(count45, 380);
CAPS_BUNDLE_AT(list45, 384);
CAPS_BUNDLE_AT(answer46, 392);
CAPS_BUNDLE_AT(count47, 396);
CAPS_BUNDLE_AT(list47, 400);
CAPS_BUNDLE_AT(answer48, 408);
CAPS_BUNDLE_AT(answer49, 412);
CAPS_BUNDLE_AT(answer50, 416);
CAPS_BUNDLE_AT(answer51, 420);
CAPS_BUNDLE_AT(answer52, 424);
CAPS_BUNDLE_AT(answer53, 428);
CAPS_BUNDLE_AT(count54, 432);
CAPS_BUNDLE_AT(list54, 440);
CAPS_BUNDLE_AT(answer55, 448);
CAPS_BUNDLE_AT(count56, 452);
CAPS_BUNDLE_AT(list56, 456);
CAPS_BUNDLE_AT(answer57, 464);
// answer57 ends at 468, so this count lies there and its pointer at 472 needs no pad. The next
// count falls on 480 and does need one, which puts list67 at 488.
CAPS_BUNDLE_AT(count66, 468);
CAPS_BUNDLE_AT(list66, 472);
CAPS_BUNDLE_AT(count67, 480);
CAPS_BUNDLE_AT(list67, 488);
CAPS_BUNDLE_AT(answer60, 496);
CAPS_BUNDLE_AT(answer257, 500);
CAPS_BUNDLE_AT(count61, 504);
CAPS_BUNDLE_AT(list61, 512);
CAPS_BUNDLE_AT(answer62, 520);
CAPS_BUNDLE_AT(answer258, 524);
CAPS_BUNDLE_AT(answer259, 528);
CAPS_BUNDLE_AT(answer63, 532);
CAPS_BUNDLE_AT(answer260, 536);
CAPS_BUNDLE_AT(answer261, 540);
CAPS_BUNDLE_AT(answer64, 544);
CAPS_BUNDLE_AT(answer262, 548);
CAPS_BUNDLE_AT(answer263, 552);
CAPS_BUNDLE_AT(answer65, 556);
CAPS_BUNDLE_AT(answer264, 560);
CAPS_BUNDLE_AT(answer265, 564);
CAPS_BUNDLE_AT(count266, 568);
CAPS_BUNDLE_AT(list266, 576);
CAPS_BUNDLE_AT(count267, 584);
CAPS_BUNDLE_AT(names267, 592);
CAPS_BUNDLE_AT(count268, 600);
CAPS_BUNDLE_AT(list268, 608);
CAPS_BUNDLE_AT(count269, 616);
CAPS_BUNDLE_AT(names269, 624);
CAPS_BUNDLE_AT(answer270, 632);
CAPS_BUNDLE_AT(count271, 636);
CAPS_BUNDLE_AT(list271, 640);
CAPS_BUNDLE_AT(count272, 648);
CAPS_BUNDLE_AT(names272, 656);
CAPS_BUNDLE_AT(answer69, 664);
CAPS_BUNDLE_AT(answer273, 668);
CAPS_BUNDLE_AT(answer274, 672);
CAPS_BUNDLE_AT(count275, 676);
CAPS_BUNDLE_AT(list275, 680);
CAPS_BUNDLE_AT(answer70, 688);
CAPS_BUNDLE_AT(answer71, 692);
CAPS_BUNDLE_AT(answer72, 696);
CAPS_BUNDLE_AT(answer73, 700);
CAPS_BUNDLE_AT(answer74, 704);
CAPS_BUNDLE_AT(count75, 708);
CAPS_BUNDLE_AT(list75, 712);
CAPS_BUNDLE_AT(answer76, 720);
CAPS_BUNDLE_AT(count77, 724);
CAPS_BUNDLE_AT(list77, 728);
CAPS_BUNDLE_AT(answer78, 736);
CAPS_BUNDLE_AT(answer79, 740);
CAPS_BUNDLE_AT(answer80, 744);
CAPS_BUNDLE_AT(answer81, 748);
CAPS_BUNDLE_AT(answer82, 752);
CAPS_BUNDLE_AT(answer83, 756);
CAPS_BUNDLE_AT(answer276, 760);
CAPS_BUNDLE_AT(count277, 764);
CAPS_BUNDLE_AT(list277, 768);
CAPS_BUNDLE_AT(count278, 776);
CAPS_BUNDLE_AT(list278, 784);
CAPS_BUNDLE_AT(count279, 792);
CAPS_BUNDLE_AT(names279, 800);
CAPS_BUNDLE_AT(answer280, 808);
CAPS_BUNDLE_AT(count281, 812);
CAPS_BUNDLE_AT(list281, 816);
CAPS_BUNDLE_AT(count282, 824);
CAPS_BUNDLE_AT(names282, 832);
CAPS_BUNDLE_AT(count85, 840);
CAPS_BUNDLE_AT(list85, 848);
CAPS_BUNDLE_AT(count86, 856);
CAPS_BUNDLE_AT(names86, 864);
CAPS_BUNDLE_AT(answer84, 872);
CAPS_BUNDLE_AT(answer87, 876);
CAPS_BUNDLE_AT(answer88, 880);
CAPS_BUNDLE_AT(answer89, 884);
CAPS_BUNDLE_AT(answer90, 888);
CAPS_BUNDLE_AT(answer91, 892);
CAPS_BUNDLE_AT(count92, 896);
CAPS_BUNDLE_AT(list92, 904);
CAPS_BUNDLE_AT(count93, 912);
CAPS_BUNDLE_AT(list93, 920);
CAPS_BUNDLE_AT(answer94, 928);
CAPS_BUNDLE_AT(answer95, 932);
CAPS_BUNDLE_AT(answer96, 936);
CAPS_BUNDLE_AT(answer97, 940);
CAPS_BUNDLE_AT(answer98, 944);
CAPS_BUNDLE_AT(answer99, 948);
CAPS_BUNDLE_AT(answer100, 952);
CAPS_BUNDLE_AT(answer101, 956);
CAPS_BUNDLE_AT(answer102, 960);
// The nine numbers from answer94 to answer102 take 36 bytes from 928, so this count falls on 964,
// four past a multiple of 8, and its pointer follows directly at 968.
CAPS_BUNDLE_AT(count103, 964);
CAPS_BUNDLE_AT(list103, 968);
CAPS_BUNDLE_AT(count104, 976);
CAPS_BUNDLE_AT(list104, 984);
CAPS_BUNDLE_AT(count105, 992);
CAPS_BUNDLE_AT(list105, 1000);
CAPS_BUNDLE_AT(count106, 1008);
CAPS_BUNDLE_AT(list106, 1016);
CAPS_BUNDLE_AT(count107, 1024);
CAPS_BUNDLE_AT(list107, 1032);
CAPS_BUNDLE_AT(answer108, 1040);
CAPS_BUNDLE_AT(count109, 1044);
CAPS_BUNDLE_AT(list109, 1048);
CAPS_BUNDLE_AT(answer110, 1056);
CAPS_BUNDLE_AT(answer111, 1060);
CAPS_BUNDLE_AT(answer112, 1064);
CAPS_BUNDLE_AT(answer113, 1068);
CAPS_BUNDLE_AT(answer114, 1072);
CAPS_BUNDLE_AT(answer115, 1076);
CAPS_BUNDLE_AT(answer116, 1080);
CAPS_BUNDLE_AT(answer117, 1084);
CAPS_BUNDLE_AT(answer118, 1088);
CAPS_BUNDLE_AT(answer119, 1092);
CAPS_BUNDLE_AT(answer120, 1096);
CAPS_BUNDLE_AT(answer121, 1100);
CAPS_BUNDLE_AT(answer122, 1104);
CAPS_BUNDLE_AT(answer123, 1108);
CAPS_BUNDLE_AT(pair124, 1112);
CAPS_BUNDLE_AT(pair125, 1120);
CAPS_BUNDLE_AT(answer126, 1128);
CAPS_BUNDLE_AT(count127, 1132);
CAPS_BUNDLE_AT(names127, 1136);
// The map pointer, 94 numbers, four pairs of 4 bytes, two pairs of 8, 50 lists of 12 (count and
// pointer) and 32 pads add up to 8 + 376 + 16 + 16 + 600 + 128 = 1144. The last pointer ends there
// too, at 1136 + 8, and as 1144 is a multiple of 8 no tail padding is added.
static_assert(sizeof(CapsBundle) == 1144, "the bundle's size");

// Kinds of bundle field.
enum CapsFieldKind : BYTE {
  // The kinds start at 1, so a zeroed row has none of them. A row of this kind fills one LONG and
  // leaves pointerOffset and entrySize at 0.
  CAPS_FIELD_ANSWER = 1,  // the answer of the identifier
  // Four bytes in the record, for identifiers 13, 14, 20 and 21. The width has to come from the
  // kind, since a pair's row has an entrySize of 0.
  CAPS_FIELD_PAIR16 = 2,  // two 16-bit values the identifier writes
  // Eight bytes in the record, for identifiers 124 and 125.
  CAPS_FIELD_PAIR32 = 3,  // two 32-bit values
  // Rows of this kind have an entrySize of 4. The pointer is not always 4 bytes behind the count:
  // identifier 2 has 12 and 16, but identifier 4 has 40 and 48 because of its pad, so both offsets
  // are kept in the row.
  CAPS_FIELD_VALUES = 4,  // count and 32-bit values
  // Identifier 12 is the one row of this kind, with an entrySize of 8.
  CAPS_FIELD_SIZES = 5,   // count and CapsBundleSize entries
  // Slots are 64 bytes but for two rows, 24 for identifier 3 and 260 for identifier 127, so the
  // step from name to name has to be read from entrySize and not from the kind.
  CAPS_FIELD_NAMES = 6,   // count and name slots of entrySize bytes
};

// One field of the record: where the identifier's answer goes.
typedef struct CapsBundleField {
  // Not the index of the row: 1 to 57 stand at index identifier - 1, but 66 stands at index 57 and
  // 60 at index 59. As the rows do not rise by identifier, a search by halves like that of the
  // getter table would miss some of them.
  DWORD id;
  // Decides which of the members below have a meaning. The enum is one byte wide, so a byte of
  // padding follows it and the row takes 4 + 1 + 1 + 3 * 2 = 12 bytes.
  CapsFieldKind kind;
  // A byte offset from the start of the record; 16 bits are enough for its 1144 bytes. For a list,
  // what lies there is the count and not the data.
  WORD offset;         // the answer, pair or count
  // It is 0 in rows that are no list, and 0 is also the offset of supportMap. The kind therefore
  // has to be tested first: storing a pointer at this offset for a plain answer would overwrite
  // the map's pointer.
  WORD pointerOffset;  // lists: the block's pointer
  // Must equal the size of what the pointer member points to, so the two change together. Entry i
  // of a block starts at i * entrySize: name 5 of identifier 3 begins at 5 * 24 = 120.
  WORD entrySize;      // lists: bytes per entry
} CapsBundleField;

// The fields in the order of the record.
inline constexpr CapsBundleField kCapsBundleFields[] = {
    {1, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer1), 0, 0},
    {2, CAPS_FIELD_VALUES, offsetof(CapsBundle, count2), offsetof(CapsBundle, list2), 4},
    {3, CAPS_FIELD_NAMES, offsetof(CapsBundle, count3), offsetof(CapsBundle, names3), 24},
    {4, CAPS_FIELD_VALUES, offsetof(CapsBundle, count4), offsetof(CapsBundle, list4), 4},
    {5, CAPS_FIELD_NAMES, offsetof(CapsBundle, count5), offsetof(CapsBundle, names5), 64},
    {6, CAPS_FIELD_VALUES, offsetof(CapsBundle, count6), offsetof(CapsBundle, list6), 4},
    {7, CAPS_FIELD_NAMES, offsetof(CapsBundle, count7), offsetof(CapsBundle, names7), 64},
    {8, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer8), 0, 0},
    {9, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer9), 0, 0},
    {10, CAPS_FIELD_VALUES, offsetof(CapsBundle, count10), offsetof(CapsBundle, list10), 4},
    {11, CAPS_FIELD_NAMES, offsetof(CapsBundle, count11), offsetof(CapsBundle, names11), 64},
    {12, CAPS_FIELD_SIZES, offsetof(CapsBundle, count12), offsetof(CapsBundle, sizes12), 8},
    {13, CAPS_FIELD_PAIR16, offsetof(CapsBundle, pair13), 0, 0},
    {14, CAPS_FIELD_PAIR16, offsetof(CapsBundle, pair14), 0, 0},
    {15, CAPS_FIELD_VALUES, offsetof(CapsBundle, count15), offsetof(CapsBundle, list15), 4},
    {16, CAPS_FIELD_NAMES, offsetof(CapsBundle, count16), offsetof(CapsBundle, names16), 64},
    {17, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer17), 0, 0},
    {18, CAPS_FIELD_VALUES, offsetof(CapsBundle, count18), offsetof(CapsBundle, list18), 4},
    {19, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer19), 0, 0},
    {20, CAPS_FIELD_PAIR16, offsetof(CapsBundle, pair20), 0, 0},
    {21, CAPS_FIELD_PAIR16, offsetof(CapsBundle, pair21), 0, 0},
    {22, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer22), 0, 0},
    {23, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer23), 0, 0},
    {24, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer24), 0, 0},
    {25, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer25), 0, 0},
    {26, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer26), 0, 0},
    {27, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer27), 0, 0},
    {28, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer28), 0, 0},
    {29, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer29), 0, 0},
    {30, CAPS_FIELD_VALUES, offsetof(CapsBundle, count30), offsetof(CapsBundle, list30), 4},
    {31, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer31), 0, 0},
    {32, CAPS_FIELD_VALUES, offsetof(CapsBundle, count32), offsetof(CapsBundle, list32), 4},
    {33, CAPS_FIELD_NAMES, offsetof(CapsBundle, count33), offsetof(CapsBundle, names33), 64},
    {34, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer34), 0, 0},
    {35, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer35), 0, 0},
    {36, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer36), 0, 0},
    {37, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer37), 0, 0},
    {38, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer38), 0, 0},
    {39, CAPS_FIELD_VALUES, offsetof(CapsBundle, count39), offsetof(CapsBundle, list39), 4},
    {40, CAPS_FIELD_VALUES, offsetof(CapsBundle, count40), offsetof(CapsBundle, list40), 4},
    {41, CAPS_FIELD_VALUES, offsetof(CapsBundle, count41), offsetof(CapsBundle, list41), 4},
    {42, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer42), 0, 0},
    {43, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer43), 0, 0},
    {44, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer44), 0, 0},
    {45, CAPS_FIELD_VALUES, offsetof(CapsBundle, count45), offsetof(CapsBundle, list45), 4},
    {46, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer46), 0, 0},
    {47, CAPS_FIELD_VALUES, offsetof(CapsBundle, count47), offsetof(CapsBundle, list47), 4},
    {48, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer48), 0, 0},
    {49, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer49), 0, 0},
    {50, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer50), 0, 0},
    {51, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer51), 0, 0},
    {52, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer52), 0, 0},
    {53, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer53), 0, 0},
    {54, CAPS_FIELD_VALUES, offsetof(CapsBundle, count54), offsetof(CapsBundle, list54), 4},
    {55, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer55), 0, 0},
    {56, CAPS_FIELD_VALUES, offsetof(CapsBundle, count56), offsetof(CapsBundle, list56), 4},
    {57, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer57), 0, 0},
    {66, CAPS_FIELD_VALUES, offsetof(CapsBundle, count66), offsetof(CapsBundle, list66), 4},
    {67, CAPS_FIELD_VALUES, offsetof(CapsBundle, count67), offsetof(CapsBundle, list67), 4},
    {60, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer60), 0, 0},
    {257, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer257), 0, 0},
    {61, CAPS_FIELD_VALUES, offsetof(CapsBundle, count61), offsetof(CapsBundle, list61), 4},
    {62, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer62), 0, 0},
    {258, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer258), 0, 0},
    {259, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer259), 0, 0},
    {63, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer63), 0, 0},
    {260, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer260), 0, 0},
    {261, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer261), 0, 0},
    {64, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer64), 0, 0},
    {262, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer262), 0, 0},
    {263, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer263), 0, 0},
    {65, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer65), 0, 0},
    {264, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer264), 0, 0},
    {265, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer265), 0, 0},
    {266, CAPS_FIELD_VALUES, offsetof(CapsBundle, count266), offsetof(CapsBundle, list266), 4},
    {267, CAPS_FIELD_NAMES, offsetof(CapsBundle, count267), offsetof(CapsBundle, names267), 64},
    {268, CAPS_FIELD_VALUES, offsetof(CapsBundle, count268), offsetof(CapsBundle, list268), 4},
    {269, CAPS_FIELD_NAMES, offsetof(CapsBundle, count269), offsetof(CapsBundle, names269), 64},
    {270, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer270), 0, 0},
    {271, CAPS_FIELD_VALUES, offsetof(CapsBundle, count271), offsetof(CapsBundle, list271), 4},
    {272, CAPS_FIELD_NAMES, offsetof(CapsBundle, count272), offsetof(CapsBundle, names272), 64},
    {69, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer69), 0, 0},
    {273, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer273), 0, 0},
    {274, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer274), 0, 0},
    {275, CAPS_FIELD_VALUES, offsetof(CapsBundle, count275), offsetof(CapsBundle, list275), 4},
    {70, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer70), 0, 0},
    {71, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer71), 0, 0},
    {72, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer72), 0, 0},
    {73, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer73), 0, 0},
    {74, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer74), 0, 0},
    {75, CAPS_FIELD_VALUES, offsetof(CapsBundle, count75), offsetof(CapsBundle, list75), 4},
    {76, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer76), 0, 0},
    {77, CAPS_FIELD_VALUES, offsetof(CapsBundle, count77), offsetof(CapsBundle, list77), 4},
    {78, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer78), 0, 0},
    {79, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer79), 0, 0},
    {80, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer80), 0, 0},
    {81, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer81), 0, 0},
    {82, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer82), 0, 0},
    {83, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer83), 0, 0},
    {276, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer276), 0, 0},
    {277, CAPS_FIELD_VALUES, offsetof(CapsBundle, count277), offsetof(CapsBundle, list277), 4},
    {278, CAPS_FIELD_VALUES, offsetof(CapsBundle, count278), offsetof(CapsBundle, list278), 4},
    {279, CAPS_FIELD_NAMES, offsetof(CapsBundle, count279), offsetof(CapsBundle, names279), 64},
    {280, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer280), 0, 0},
    {281, CAPS_FIELD_VALUES, offsetof(CapsBundle, count281), offsetof(CapsBundle, list281), 4},
    {282, CAPS_FIELD_NAMES, offsetof(CapsBundle, count282), offsetof(CapsBundle, names282), 64},
    {85, CAPS_FIELD_VALUES, offsetof(CapsBundle, count85), offsetof(CapsBundle, list85), 4},
    {86, CAPS_FIELD_NAMES, offsetof(CapsBundle, count86), offsetof(CapsBundle, names86), 64},
    {84, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer84), 0, 0},
    {87, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer87), 0, 0},
    {88, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer88), 0, 0},
    {89, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer89), 0, 0},
    {90, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer90), 0, 0},
    {91, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer91), 0, 0},
    {92, CAPS_FIELD_VALUES, offsetof(CapsBundle, count92), offsetof(CapsBundle, list92), 4},
    {93, CAPS_FIELD_VALUES, offsetof(CapsBundle, count93), offsetof(CapsBundle, list93), 4},
    {94, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer94), 0, 0},
    {95, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer95), 0, 0},
    {96, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer96), 0, 0},
    {97, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer97), 0, 0},
    {98, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer98), 0, 0},
    {99, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer99), 0, 0},
    {100, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer100), 0, 0},
    {101, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer101), 0, 0},
    {102, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer102), 0, 0},
    {103, CAPS_FIELD_VALUES, offsetof(CapsBundle, count103), offsetof(CapsBundle, list103), 4},
    {104, CAPS_FIELD_VALUES, offsetof(CapsBundle, count104), offsetof(CapsBundle, list104), 4},
    {105, CAPS_FIELD_VALUES, offsetof(CapsBundle, count105), offsetof(CapsBundle, list105), 4},
    {106, CAPS_FIELD_VALUES, offsetof(CapsBundle, count106), offsetof(CapsBundle, list106), 4},
    {107, CAPS_FIELD_VALUES, offsetof(CapsBundle, count107), offsetof(CapsBundle, list107), 4},
    {108, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer108), 0, 0},
    {109, CAPS_FIELD_VALUES, offsetof(CapsBundle, count109), offsetof(CapsBundle, list109), 4},
    {110, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer110), 0, 0},
    {111, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer111), 0, 0},
    {112, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer112), 0, 0},
    {113, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer113), 0, 0},
    {114, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer114), 0, 0},
    {115, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer115), 0, 0},
    {116, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer116), 0, 0},
    {117, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer117), 0, 0},
    {118, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer118), 0, 0},
    {119, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer119), 0, 0},
    {120, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer120), 0, 0},
    {121, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer121), 0, 0},
    {122, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer122), 0, 0},
    {123, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer123), 0, 0},
    {124, CAPS_FIELD_PAIR32, offsetof(CapsBundle, pair124), 0, 0},
    {125, CAPS_FIELD_PAIR32, offsetof(CapsBundle, pair125), 0, 0},
    {126, CAPS_FIELD_ANSWER, offsetof(CapsBundle, answer126), 0, 0},
    {127, CAPS_FIELD_NAMES, offsetof(CapsBundle, count127), offsetof(CapsBundle, names127), 260},
};
// 150 rows: 1 to 57, 60 to 67, 69 to 127 and 257 to 282, which is 57 + 8 + 59 + 26. The getter
// table has 150 rows as well but not the same set, as it leaves out 273 and adds CAPS_ID_EXTRA, so
// an index into one table means nothing in the other.
constexpr size_t CAPS_BUNDLE_FIELDS = sizeof kCapsBundleFields / sizeof kCapsBundleFields[0];
// The rows with a list kind: 36 of values, 1 of sizes and 13 of names. The number is written by
// hand, so a new list field has to raise it. supportMap is not among them; with it a record can
// have up to 51 blocks of its own.
constexpr size_t CAPS_BUNDLE_LISTS = 50;

// The field of an identifier, or null.
const CapsBundleField *CapsBundleFindField(DWORD id);

// ZeptDrvGetCaps 0x80000001: a new record for the handle; its 32-bit value, or 0 on failure
// (last error 100, nothing of the attempt left; no memory for the record itself leaves the last
// error alone).
LONG CapsBundleBuild(DWORD handle);
// ZeptDrvGetCaps 0x80000002: frees a record the library handed out and has not taken back;
// any other value frees nothing. 1 always.
LONG CapsBundleFree(const void *record);
// Whether `record` is a record handed out and not yet freed.
BOOL CapsBundleIsRegistered(const void *record);
// Process detach of the service library: the registry's entries and lock go (records still
// held by the program stay its own). No other thread may be inside.
void CapsBundleProcessDetach(void);
