// QVE-INDX, the panel index: shows the panel copybooks of a folder in a list sorted by any of its
// eight columns and returns the file the developer picks. The list is kept in the folder's index
// work file, which later calls show until the developer asks for a rescan.
//
//   char folder[255] = "C:\\PANELS\\", extension[3] = {'C', 'O', 'B'}, picked[255];
//   QVE_INDX(folder, extension, picked);   // "C:\PANELS\ORDERS.COB" and X'00', or 255 X'00'
#pragma once

namespace qv::index {

constexpr int kIndexPathLength = 255;
constexpr int kIndexExtensionLength = 3;

// The folder ends with X'00' (all X'00' indexes ".\"); it comes back ended by "\" and X'00'. A
// blank extension becomes "*". The result is the picked file's path and X'00', or all X'00' when
// the index was closed without a pick.
void QVE_INDX(char (&folder)[kIndexPathLength], char (&extension)[kIndexExtensionLength],
              char (&result)[kIndexPathLength]);

}  // namespace qv::index
