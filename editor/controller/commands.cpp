// The command table's rows, made from the one list the design panel's menus are made of.
#include "editor/controller/commands.h"

#include <algorithm>
#include <iterator>

#include "editor/controller/session.h"

namespace qv::design {
namespace {

#define QV_COMMAND(level, event, text, name, handler, argument, shape) {level, event, name, &Session::handler, argument},
constexpr CommandRow kRows[] = {
#include "editor/design/command_list.inc"
};
#undef QV_COMMAND

struct Normalised {
  std::int16_t from, to;
};
constexpr Normalised kNormalised[] = {
    {8201, 352}, {8202, 353}, {8203, 339}, {8003, 339}, {8021, 339}, {8204, 354}, {8020, 354},
    {8022, 354}, {8205, 355}, {8206, 423}, {8010, 356}, {8214, 32},  {8215, 33},  {8217, 31},
    // The main window closed by its user asks its windows to close first: the editor exits.
    {9031, 356},
};

}  // namespace

const CommandRow* commandOf(std::int16_t event) {
  if (event == 0) return nullptr;
  const auto row = std::find_if(std::begin(kRows), std::end(kRows), [&](const CommandRow& r) { return r.event == event; });
  return row == std::end(kRows) ? nullptr : &*row;
}

std::int16_t normalised(std::int16_t event) {
  const auto n = std::find_if(std::begin(kNormalised), std::end(kNormalised), [&](const Normalised& x) { return x.from == event; });
  return n == std::end(kNormalised) ? event : n->to;
}

}  // namespace qv::design
