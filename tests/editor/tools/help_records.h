// The help compilation database of the help writer's tests: a folder whose HELPCOMP.QVH is the
// current help-text file, and records put into it as the copybook reader would.
//
//   HelpDatabase db(folder);
//   db.panel("ORDERS", "01", '2', "Order entry").text("Enter orders here.").write();
//   db.field("ORDERS", "01", 3, "0001", "X(20)", "CUST-NAME").keywords("customer").write();
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"

namespace qv::test {

class HelpRecord {
 public:
  explicit HelpRecord(model::HelpTextRecord r) : r_(r) {}
  HelpRecord& text(std::string_view t) {
    r_.TEXT_LENGTH = static_cast<std::int16_t>(std::min(t.size(), sizeof r_.TEXT));
    std::memcpy(r_.TEXT, t.data(), static_cast<std::size_t>(r_.TEXT_LENGTH));
    return *this;
  }
  HelpRecord& keywords(std::string_view k) {
    setText(r_.KEY_WORDS, k);
    return *this;
  }
  HelpRecord& address(std::string_view a) {
    setText(r_.HELP_ADDRESS, a);
    return *this;
  }
  // The kind and number of the texts shown before and after this one ("FT0003"), or blanks.
  HelpRecord& links(std::string_view before, std::string_view after) {
    setText(r_.PREPEND, before);
    setText(r_.APPEND, after);
    return *this;
  }
  void write() {
    model::HelpIoBlock io;
    std::memset(&io, ' ', sizeof io);
    setText(io.OPERATION, model::help_operation::kWrite);
    model::QVEHLPIO(io, r_);
    EXPECT_EQ(std::string(io.FILE_STATUS, 2), "00") << std::string(reinterpret_cast<const char*>(&r_.KEY), 16);
  }

 private:
  model::HelpTextRecord r_;
};

class HelpDatabase {
 public:
  // Makes the file (HELPCOMP.QVH) in the folder (ending in "\") the current help-text file, empty.
  explicit HelpDatabase(const std::string& folder, const std::string& name = "HELPCOMP.QVH") {
    operation(model::help_operation::kClose);
    copyTerminated(io_.FOLDER, folder);
    operation(model::help_operation::kSetFolder);
    setText(io_.FILE_NAME, name);
    operation(model::help_operation::kSetName);
    operation(model::help_operation::kDeleteFile);
  }
  ~HelpDatabase() { operation(model::help_operation::kClose); }

  HelpRecord panel(std::string_view name, std::string_view language, char type, std::string_view title) {
    model::HelpTextRecord r = blank(name, language, "AT", "    ");
    r.PANEL_TYPE = type;
    setText(r.ELEMENT_TYPE, "0000");
    char both[60];
    setText(both, title);
    std::memcpy(r.FIRST_LABEL, both, sizeof both);
    return HelpRecord(r);
  }
  // `type` the item type code: "0900" or "0000" a menu item, "0908" a push button ...
  HelpRecord event(std::string_view name, std::string_view language, int number, std::string_view type,
                   std::string_view itemName, std::string_view caption) {
    return item(name, language, "ET", number, type, itemName, caption);
  }
  // `type` the control type as four digits.
  HelpRecord field(std::string_view name, std::string_view language, int number, std::string_view type,
                   std::string_view itemName, std::string_view caption) {
    return item(name, language, "FT", number, type, itemName, caption);
  }

 private:
  static model::HelpTextRecord blank(std::string_view name, std::string_view language, std::string_view kind,
                                     std::string_view number) {
    model::HelpTextRecord r;
    std::memset(&r, ' ', sizeof r);
    r.TEXT_LENGTH = 0;
    r.DELETED = '\0';
    setText(r.KEY.PANEL_NAME, name);
    setText(r.KEY.LANGUAGE, language);
    setText(r.KEY.KIND, kind);
    setText(r.KEY.NUMBER, number);
    return r;
  }
  static HelpRecord item(std::string_view name, std::string_view language, std::string_view kind, int number,
                         std::string_view type, std::string_view itemName, std::string_view caption) {
    model::HelpTextRecord r = blank(name, language, kind, zeroPadded(number, 4));
    setText(r.ELEMENT_TYPE, type);
    setText(r.FIRST_LABEL, itemName);
    setText(r.SECOND_LABEL, caption);
    return HelpRecord(r);
  }
  void operation(std::string_view code) {
    setText(io_.OPERATION, code);
    model::HelpTextRecord r{};
    model::QVEHLPIO(io_, r);
  }

  model::HelpIoBlock io_{};
};

}  // namespace qv::test
