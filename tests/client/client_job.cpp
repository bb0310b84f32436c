// The job program of the client's tests: an application the real QVSERVER starts for a menu item,
// whose panels and services the real QVCLIENT serves. Its command tail is a script, one letter a
// step, each outcome a line of the file CLIENT_JOB_RESULTS names (the whole file written anew under
// a temporary name, then renamed):
//   M  its main panel shown and returned at once       W  its main panel waiting for the user's event
//   R  a value put below the application's key on the user's machine, H the same below HKCU itself
//   O  the open dialog on the user's machine
//   T  the file picked in O fetched to the job         U  CLIENT_JOB_OUTSIDE fetched to the job
//   D  a dialog of its own shown and returned          X  the job ends without closing anything
//   K  the job crashes (an access violation no handler takes)
//   P  its process id                                   C  its main panel closed: the session's end
//   S  its main panel shown and returned 200 times in rounds of 20: the median seconds of a call
// and, against the client's bounds, calls no application makes:
//   G  its dialog again with a larger panel-3, in the window the first call made
//   Q  its dialog with a panel-1 larger than any panel's
//   L  a services call whose record is not 265 bytes long
//   F  a services call of a code that runs in the job (1004), shipped all the same
//   B  a message box (80) whose buffer A is longer than the code's
// and, as a COBOL program calls with OMITTED for the buffers its code does not use (null addresses):
//   I  an INI put (6) forwarded with the name a job's command line gives ("   QV_SOCK:...")
//   J  the same put into CLIENT_JOB_FOLDER\\client.ini, [Orders] NextOrder=000002
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/services/service_calls.h"
#include "runtime/records/services/ini_file_record.h"
#include "runtime/records/services/registry_record.h"
#include "runtime/records/services/service_list.h"
#include "tests/support/whole_file.h"
#include "tools/panelforge/panel_builder.h"

namespace {

constexpr char kRegistrySubkey[] = "Road";
constexpr char kRegistryValue[] = "FromTheJob";
constexpr char kRegistryData[] = "put by the job";

std::string variable(const char* name) {
  char value[MAX_PATH];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

std::vector<std::string> lines;

void result(const std::string& line) {
  lines.push_back(line);
  const std::string file = variable("CLIENT_JOB_RESULTS");
  if (file.empty()) return;
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  qv::test::writeWhole(file, all);
}

struct Areas {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  explicit Areas(const qv::builder::BuiltPanel& built)
      : panel1(built.panel1), panel3(built.panel3()), panel4(built.panel4()), panel2(built.packed()) {
    if (panel1.size() < 400) panel1.resize(400, '\0');
  }
  std::int16_t call(std::int16_t option) {
    auto& p1 = *reinterpret_cast<qv::Panel1Fixed*>(panel1.data());
    p1.DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1.EVENT_ID;
  }
};

// TransferFile (1012): the file of the user's machine copied to the job's folder; its status.
std::string fetched(const std::string& from) {
  std::vector<char> source(1024, 0), target(1024, 0), spare(qv::kServiceBufferSize, 0);
  std::memcpy(source.data(), from.data(), std::min<std::size_t>(from.size(), 1023));
  const std::string to = variable("CLIENT_JOB_FOLDER") + "\\fetched.txt";
  DeleteFileA(to.c_str());
  std::memcpy(target.data(), to.data(), std::min<std::size_t>(to.size(), 1023));
  std::int32_t option = 0;
  qv::WinapiRecord record{};
  record.FUNCTION_CODE = qv::services::kFunctionTransferFile;
  QVWAPI(&record, source.data(), target.data(), &option, spare.data(), spare.data(), spare.data());
  std::ifstream in(to, std::ios::binary);
  std::string contents((std::istreambuf_iterator<char>(in)), {});
  return std::to_string(record.STATUS != 0 ? 1 : 0) + " " + contents;
}

// ExRegistryPut (1104), forwarded to the user's machine, below the root `major` names (X'00' the
// application's key); its status.
std::string registryPut(char major) {
  qv::services::RegistryRecord r{};
  qv::setText(r.REGISTRY_SUBKEY, kRegistrySubkey);
  qv::setText(r.REGISTRY_VALUENAME, kRegistryValue);
  qv::setText(r.REGISTRY_DATA, kRegistryData);
  r.REGISTRY_DATA_BYTES = 0;
  std::vector<char> b(qv::kServiceBufferSize, 0), spare(qv::kServiceBufferSize, 0);
  b[0] = major;
  qv::WinapiRecord record{};
  record.FUNCTION_CODE = qv::services::kFunctionExRegistryPut;
  QVWAPI(&record, &r, b.data(), spare.data(), spare.data(), spare.data(), spare.data());
  return std::to_string(record.STATUS != 0 ? 1 : 0);
}

// A services call shipped to the client as the job side ships one, with the record's length `l0`
// and buffer A's `a` (the others 1); "<status> <error>".
std::string shipped(std::int16_t code, std::uint32_t l0, std::uint32_t a) {
  std::uint8_t lengths[28];
  qv::putBig32(lengths, l0);
  qv::putBig32(lengths + 4, a);
  for (int i = 2; i < 7; ++i) qv::putBig32(lengths + 4 * i, 1);
  std::vector<char> record(std::max<std::uint32_t>(l0, sizeof(qv::WinapiRecord)), '\0');
  auto& r = *reinterpret_cast<qv::WinapiRecord*>(record.data());
  r.STATUS = 7;
  r.FUNCTION_CODE = code;
  std::vector<char> buffers[6];
  for (auto& b : buffers) b.assign(std::max<std::uint32_t>(a, 16), 'j');
  QV32_API(lengths, record.data(), buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(),
           buffers[4].data(), buffers[5].data());
  return std::to_string(r.STATUS) + " " + std::to_string(r.ERROR_CODE);
}

// IniPut (6) into the file `name`, buffers C to F left out; "<status> <error>".
std::string iniPutOmitting(const std::string& name) {
  qv::services::IniFileRecord r{};
  qv::setText(r.INI_FILE_SECTION, "Orders");
  qv::setText(r.INI_FILE_KEY, "NextOrder");
  qv::setText(r.INI_FILE_VALUE, "000002");
  char file[qv::services::kIniFileNameWidth];
  qv::setText(file, name);
  qv::WinapiRecord record{};
  record.FUNCTION_CODE = qv::services::kFunctionIniPut;
  QVWAPI(&record, &r, file, nullptr, nullptr, nullptr, nullptr);
  return std::to_string(record.STATUS != 0 ? 1 : 0) + " " + std::to_string(record.ERROR_CODE);
}

LONG WINAPI endWithTheException(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

// The panel's header says how long its areas are; the job sends what it says.
void setAreaLengths(Areas& a, std::uint32_t panel1, std::uint32_t panel3) {
  auto& h = *reinterpret_cast<qv::PanelDefinitionHeader*>(a.panel2.data());
  if (panel1 != 0) {
    h.P1_LENGTH = panel1;
    a.panel1.resize(panel1, '\0');
  }
  if (panel3 != 0) {
    h.P3_LENGTH = panel3;
    a.panel3.resize(panel3, '\0');
  }
}

}  // namespace

int main() {
  const std::string line = GetCommandLineA();
  const std::size_t slash = line.rfind(" /");
  const std::string script = slash == std::string::npos ? "MWC" : line.substr(slash + 2, line.find(' ', slash + 2) - slash - 2);

  qv::builder::PanelBuilder b(qv::PanelType::kMain, "CLIJOB");
  b.title({"Client job"}).size(300, 200).style(WS_OVERLAPPEDWINDOW);
  Areas main(b.build());
  auto& globals = *reinterpret_cast<qv::MainPanelGlobals*>(main.panel4.data());
  qv::setText(globals.COMPANY_NAME_KEY, "QvClientJob");
  qv::setText(globals.APPLICATION_NAME_KEY, "Job");
  qv::builder::PanelBuilder d(qv::PanelType::kPopup, "CLIDLG");
  d.title({"Client job dialog"}).size(200, 100);
  Areas dialog(d.build());
  std::string picked;
  for (char step : script) {
    switch (step) {
      case 'M':
        result("M " + std::to_string(main.call(qv::DisplayOption::kDisplayAndReturn)));
        break;
      case 'W':
        result("W " + std::to_string(main.call(qv::DisplayOption::kDisplay)));
        break;
      case 'D':
        result("D " + std::to_string(dialog.call(qv::DisplayOption::kDisplayAndReturn)));
        break;
      case 'R':
      case 'H':
        result(std::string(1, step) + " " + registryPut(step == 'R' ? '\0' : '1'));
        break;
      case 'O': {
        const auto chosen = qv::wapi::openFileDialog({.title = "Pick a file"});
        picked = chosen.path;
        result("O " + std::to_string(chosen.done ? 1 : 0) + " " + picked);
        break;
      }
      case 'T':
        result("T " + fetched(picked));
        break;
      case 'U':
        result("U " + fetched(variable("CLIENT_JOB_OUTSIDE")));
        break;
      case 'P':
        result("P " + std::to_string(GetCurrentProcessId()));
        break;
      case 'S': {
        std::vector<double> rounds;
        for (int round = 0; round < 10; ++round) {
          LARGE_INTEGER a, b, f;
          QueryPerformanceCounter(&a);
          for (int call = 0; call < 20; ++call) main.call(qv::DisplayOption::kDisplayAndReturn);
          QueryPerformanceCounter(&b);
          QueryPerformanceFrequency(&f);
          rounds.push_back(static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart) / 20);
        }
        std::sort(rounds.begin(), rounds.end());
        const auto& h = *reinterpret_cast<const qv::PanelDefinitionHeader*>(main.panel2.data());
        result("S " + std::to_string(rounds[rounds.size() / 2]) + " " + std::to_string(h.P1_LENGTH) + " " +
               std::to_string(h.P3_LENGTH) + " " + std::to_string(h.P4_LENGTH));
        break;
      }
      case 'G':
        dialog.call(qv::DisplayOption::kDisplayAndReturn);
        setAreaLengths(dialog, 0, static_cast<std::uint32_t>(dialog.panel3.size()) + 4096);
        result("G " + std::to_string(dialog.call(qv::DisplayOption::kDisplayAndReturn)));
        break;
      case 'Q':
        setAreaLengths(dialog, 40000, 0);
        result("Q " + std::to_string(dialog.call(qv::DisplayOption::kDisplayAndReturn)));
        break;
      case 'L':
        result("L " + shipped(qv::services::kFunctionMessageBox, 300, 1024));
        break;
      case 'F':
        result("F " + shipped(qv::services::kFunctionRegistryPut, sizeof(qv::WinapiRecord), 1314));
        break;
      case 'B':
        result("B " + shipped(qv::services::kFunctionMessageBox, sizeof(qv::WinapiRecord), 5000));
        break;
      case 'I':
        result("I " + iniPutOmitting("   QV_SOCK:123456789001876"));
        break;
      case 'J':
        result("J " + iniPutOmitting(variable("CLIENT_JOB_FOLDER") + "\\client.ini"));
        break;
      case 'K':
        result("K");
        // As on a machine without a debugger to start: the process ends with the exception's code.
        SetUnhandledExceptionFilter(endWithTheException);
        RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
        break;
      case 'X':
        result("X");
        return 0;
      case 'C':
        result("C " + std::to_string(main.call(qv::DisplayOption::kClose)));
        break;
      default:
        break;
    }
  }
  return 0;
}
