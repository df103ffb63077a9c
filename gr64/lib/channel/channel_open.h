// Opening, using and closing the output channel of a document: the output library, or the first
// output filter with the chain of file names behind it.
#pragma once
#include <windows.h>

struct Pdev;

// Binds the loaded filter: its IZEPTGetInterface and IZEPTDisposeInterface, and the operations
// table IZEPTGetInterface (256) hands out. FALSE when an entry point is missing or the filter
// refuses; the Pdev's binding is then left empty.
BOOL FilterBind(Pdev *pdev, HMODULE filter);
// Loads, binds and starts the channel for the Pdev's job: the first filter with the chain of
// file names when filters are in use (the output library when the filter cannot be loaded), else
// the output library. FALSE, with nothing left loaded, when no library can be loaded or bound,
// the output library has no write function, or the start of the document is refused.
BOOL ChannelOpen(Pdev *pdev);
// Ends and closes the channel and frees its library; the channel is empty afterwards.
void ChannelClose(Pdev *pdev);
// The page calls of the open channel (nothing without one). ChannelEndPage is FALSE only when a
// filter refuses the end of the page.
void ChannelStartPage(Pdev *pdev);
BOOL ChannelEndPage(Pdev *pdev);
