// zeptsim ui sessions (ui_host.cpp): a dialog run with a script, or hosted for the requests of
// later commands.
#pragma once
#include <string>

namespace zeptsim::ui {

// Runs dialog `id` of the bundle at machine path `bundle` with the actions of the script at host
// path `scriptPath` ('-': standard input); prints what the script asks and the dialog's result.
// An exit code.
int OpenDialogScripted(const std::string &bundle, int id, const std::string &scriptPath);
// Starts a process hosting dialog `id` of `bundle` (this command run again with argv) and waits
// until its dialog runs. An exit code.
int StartHost(const std::string &machine, int argc, char **argv);
// The hosting process: serves requests until the dialog ends; tells `readyFd` when it runs.
int HostSession(const std::string &machine, const std::string &bundle, int id, int readyFd);
// Sends one request line to the session of the machine and reads the reply: the session's exit
// code, or -1 when no session answers. An empty request only probes.
int Request(const std::string &machine, const std::string &request, std::string &reply);

}  // namespace zeptsim::ui
