// Control ids of the common dialogs' templates: a custom template of an old-style file dialog
// keeps these ids so that the dialog finds its controls.
#pragma once

#define pshHelp 0x040e  // Help
#define chx1 0x0410     // read-only check box
#define stc1 0x0440     // the current folder's text
#define stc2 0x0441     // "List files of type" label
#define stc3 0x0442     // "File name" label
#define stc4 0x0443     // "Drives" label
#define lst1 0x0460     // 1120: the files of the current folder
#define lst2 0x0461     // 1121: the folders of the current path, entry 0 the drive root
#define cmb1 0x0470     // 1136: the file types of the filter
#define cmb2 0x0471     // 1137: the drives
#define edt1 0x0480     // 1152: the file name
