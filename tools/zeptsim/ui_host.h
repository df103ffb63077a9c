// zeptsim ui sessions (ui_host.cpp): a dialog template of a bundle, or a printer's document or
// device sheet opened as an application opens it; run with a script, or hosted for the requests
// of later commands.
#pragma once
#include <string>

namespace zeptsim::ui {

// What a session opens.
struct Target {
  enum Kind { kDialog, kDocument, kDevice } kind = kDialog;
  std::string bundle;   // kDialog: the bundle's machine path
  int id = 0;           // kDialog: the dialog's id
  std::string printer;  // kDocument, kDevice: the printer's name
  bool defaults = false;  // kDocument: the user's printing defaults, as the printers folder opens them
};

// Opens `target` and runs the actions of the script at host path `scriptPath` ('-': standard
// input); prints what the script asks and how the target ended (a dialog's result; a sheet's
// answer and the settings it gave). An exit code.
int OpenScripted(const Target &target, const std::string &scriptPath);
// Starts a process hosting a session (this command run again with argv) and waits until its
// dialog or sheet runs. An exit code.
int StartHost(const std::string &machine, int argc, char **argv);
// The hosting process: serves requests until the target ends; tells `readyFd` when it runs.
int HostSession(const std::string &machine, const Target &target, int readyFd);
// Sends one request line to the session of the machine and reads the reply: the session's exit
// code, or -1 when no session answers. An empty request only probes.
int Request(const std::string &machine, const std::string &request, std::string &reply);

}  // namespace zeptsim::ui
