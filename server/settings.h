// The settings side of the server: the folder of its files from the registry value "Location"
// under "Server Files", the opening and closing of the files, the configuration error that ends
// the run, and the load of the settings at start-up and once a minute, through which the
// configuration tool steers a running server (its run mode above all).
#pragma once

#include <string_view>

namespace qv::server {

struct Server;

// A box naming what is wrong, then the end of the run (the system releases what it holds). The
// numbered message is one of "01 No data in config file." to "05 Can't open Serial file.", or
// empty when the folder is not configured.
[[noreturn]] void configurationError(Server& s, std::string_view numbered);
// A box for a cause of the installation itself (QVSERVER.INI, the tables, the key pair), then the end.
[[noreturn]] void installationError(std::string_view cause);

void locateFiles(Server& s);
void openFiles(Server& s);
void closeFiles(Server& s);
void loadSettings(Server& s);
// At every start the file's run mode is set back to normal ("3"), and the settings are loaded again.
void resetRunMode(Server& s);
// Logs that the default menu is open to every login, when the settings newly make it so.
void notePublicMenu(Server& s);

}  // namespace qv::server
