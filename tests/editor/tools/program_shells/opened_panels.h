// Panels as the editing session holds them for the program generator: each described panel is
// saved as its copybook by the generator, loaded back by the reader into a model of its own, and
// entered into an OPEN-PANEL-TABLE with the addresses of its blocks.
//
//   OpenedPanels p(proof.folder());
//   p.open(ordersPanel());                  // ORDERS.COB written and read back
//   design::OpenPanelTable& t = p.table({"ORDMAIN", "ORDERS"});
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/design/open_panel_table.h"
#include "editor/model/panel_model.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {

class OpenedPanels {
 public:
  explicit OpenedPanels(std::string folder) : folder_(std::move(folder)) {}

  // Saves the panel as <folder><name>.COB and reads it back; false with the reason in `problem`.
  bool open(forge::PanelForge& f, std::string& problem);
  // Reads <folder><name>.COB, as the editing session opens a panel.
  bool load(const std::string& name, std::string& problem);
  // The loaded model of a panel opened before.
  model::PanelModel& model(const std::string& name) { return *panels_.at(name).model; }

  // A table whose entries are the named panels in this order, none current.
  design::OpenPanelTable& table(std::initializer_list<std::string_view> names) {
    return table(std::vector<std::string_view>(names));
  }
  design::OpenPanelTable& table(const std::vector<std::string_view>& names);

 private:
  struct Opened {
    std::unique_ptr<model::PanelModel> model;
    std::vector<std::vector<std::uint8_t>> designBlocks;  // blocks 10 to 14, zeroed
  };
  std::string folder_;
  std::map<std::string, Opened> panels_;
  design::OpenPanelTable table_ = design::emptyOpenPanelTable();
};

}  // namespace qv::test
