// A new panel's model for the model's tests, with short forms of the string, control and menu
// calls the tests make again and again.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::test {

using namespace qv::model;

// A control record of the type with blank data name, picture and value, all else zero.
inline ControlRecord blankControl(int type) {
  ControlRecord r;
  std::memset(&r, 0, sizeof r);
  r.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(type);
  std::memset(r.CTL_DATA_NAME, ' ', sizeof r.CTL_DATA_NAME);
  std::memset(r.CTL_PICTURE, ' ', sizeof r.CTL_PICTURE);
  std::memset(r.CTL_VALUE, ' ', sizeof r.CTL_VALUE);
  return r;
}

// A control record of the type with the data item's name, picture, length and value.
inline ControlRecord withData(int type, const char* name, const char* picture, int length,
                              const char* value = "") {
  ControlRecord r = blankControl(type);
  setText(r.CTL_DATA_NAME, name);
  setText(r.CTL_PICTURE, picture);
  setText(r.CTL_VALUE, value);
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
  return r;
}

inline std::vector<std::uint8_t> bytesOf(const void* p, std::size_t n) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  return std::vector<std::uint8_t>(b, b + n);
}

class ModelTest : public testing::Test {
 protected:
  ModelTest() : owner_(newPanelModel()), m(*owner_) {
    initialiseEmptyPanel(m);
    QVE_VARG_PUT_LANGUAGE(0);
  }

  std::int16_t put(char cls, int number, std::string_view text, int language = 1) {
    StringKey key = stringKey(cls, number, language);
    return QVE_STRING_PUT(m.header, m.strings, m.pool, key, text);
  }
  std::string get(char cls, int number, int language = 1) {
    return stringText(m.header, m.strings, m.pool, cls, number, language);
  }
  std::int16_t del(char cls, int number) {
    StringKey key = stringKey(cls, number);
    return QVE_STRING_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, key);
  }

  // A control of the type with its definition block taken from `block`.
  std::int16_t putControl(ControlRecord& record, std::int16_t& n, std::vector<std::uint8_t> block = {}) {
    block.resize(kDefinitionBufferSize, 0);
    return QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, record, n,
                           block);
  }
  std::int16_t addControl(int type, std::vector<std::uint8_t> block = {}) {
    ControlRecord record = blankControl(type);
    std::int16_t n = 0;
    const std::int16_t rc = putControl(record, n, std::move(block));
    return rc == kDone ? n : static_cast<std::int16_t>(-rc);
  }
  std::int16_t deleteControl(int n) {
    ControlRecord record;
    std::vector<std::uint8_t> buffer(kDefinitionBufferSize);
    return QVE_CONTROL_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, record,
                           static_cast<std::int16_t>(n), buffer);
  }
  std::vector<std::uint8_t> block(int n) {
    const ControlRecord& c = control(m.controls, n);
    const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
    return std::vector<std::uint8_t>(m.definitions.BYTES + c.P2_C_CTRL_OFFSET,
                                     m.definitions.BYTES + c.P2_C_CTRL_OFFSET + length);
  }
  ListDefinition list(int n) {
    ListDefinition d;
    std::memset(&d, 0, sizeof d);
    const std::vector<std::uint8_t> b = block(n);
    std::memcpy(d.BYTES, b.data(), b.size());
    return d;
  }

  // A whole copy of the model, to show that a refused call wrote nothing.
  std::vector<std::uint8_t> snapshot() const { return bytesOf(&m, sizeof m); }

 private:
  std::unique_ptr<PanelModel> owner_;

 protected:
  PanelModel& m;
};

}  // namespace qv::test
