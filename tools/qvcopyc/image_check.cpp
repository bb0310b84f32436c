// The image is read as the runtime reads it: a packed one is unpacked by the runtime's own unpacker,
// its control entries through DefinitionView. Each place a control's data takes must be the place
// of an item of panel-4 of the same length, in any occurrence of its tables.
#include "tools/qvcopyc/image_check.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "floor/copybook/picture_shape.h"
#include "runtime/records/definition_packing.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_definition.h"
#include "tools/qvcopyc/compiled_output.h"

namespace qv::copyc {
namespace {

// The structures a copybook of this system carries; older images have no lengths to hold.
constexpr bool currentStructure(std::int16_t type) {
  return type == -9 || type == -8;
}

// Every place an item takes in its area, occurrence by occurrence of its own table and of the
// tables above it: (offset, length) to the items (a group and its first item share one).
using Places = std::multimap<std::pair<std::uint32_t, std::uint32_t>, const DataItem*>;

void addPlaces(const CompiledCopybook& c, int index, std::uint32_t shift, Places& places) {
  const DataItem& item = c.items[static_cast<std::size_t>(index)];
  for (std::uint32_t k = 0; k < item.occurs; ++k) {
    const std::uint32_t at = item.offset + shift + k * item.length;
    places.emplace(std::make_pair(at, item.length), &item);
    for (const int child : item.children) addPlaces(c, child, shift + k * item.length, places);
  }
}

class ImageCheck {
 public:
  explicit ImageCheck(CompiledCopybook& c) : c_(c) {
    const std::vector<int> numbers = areaNumbersOf(c);
    for (std::size_t a = 0; a < c.areas.size(); ++a) byNumber_[numbers[a]] = &c.areas[a];
  }

  bool run() {
    const Area* image = area(2);
    if (image == nullptr || image->bytes.size() < copiedHeaderLength(-9)) return true;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image->bytes.data());
    const auto type = headerFieldAt<std::int16_t>(bytes, offsetof(PanelDefinitionHeader, P2_STRUCTURE_TYPE));
    if (!currentStructure(type)) return true;
    if (!unpack(*image)) return false;
    const PanelDefinitionHeader& h = *reinterpret_cast<const PanelDefinitionHeader*>(image_.data());
    length(1, h.P1_LENGTH);
    length(3, h.P3_LENGTH);
    length(4, h.P4_LENGTH);
    if (area(4) != nullptr) controls();
    return c_.errors.empty();
  }

 private:
  const Area* area(int number) const {
    const auto found = byNumber_.find(number);
    return found == byNumber_.end() ? nullptr : found->second;
  }
  const DataItem& top(const Area& a) const { return c_.items[static_cast<std::size_t>(a.item)]; }
  void fail(int line, std::string message) { c_.errors.push_back({line, std::move(message)}); }

  bool unpack(const Area& a) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(a.bytes.data());
    const std::span<const std::uint8_t> stored(bytes, a.bytes.size());
    if (headerFieldAt<std::uint32_t>(bytes, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH)) == 0) {
      image_.assign(stored.begin(), stored.end());
      if (image_.size() >= sizeof(PanelDefinitionHeader)) return true;
      fail(top(a).line, "the panel image is shorter than its header");
      return false;
    }
    image_.assign(kLargestImage, 0);
    if (unpackDefinition(stored, image_) != PackingOutcome::Done) {
      fail(top(a).line, "the packed panel image cannot be unpacked: it is not the image the generator wrote");
      return false;
    }
    image_.resize(headerFieldAt<std::uint32_t>(image_.data(), offsetof(PanelDefinitionHeader, P2_LENGTH)));
    return true;
  }

  void length(int number, std::uint32_t recorded) {
    const Area* a = area(number);
    if (a == nullptr)
      return fail(top(*area(2)).line, "the panel image names panel-" + std::to_string(number) +
                                          ", which the copybook does not declare");
    if (a->bytes.size() == recorded) return;
    fail(top(*a).line, top(*a).name + " is " + std::to_string(a->bytes.size()) +
                           " bytes, but the panel image inside says " + std::to_string(recorded) +
                           ": an item of it was changed by hand");
  }

  // The item of panel-4 that starts nearest before the place, for the message.
  const DataItem* near(const Places& places, std::uint32_t at) const {
    const DataItem* best = nullptr;
    for (const auto& [place, item] : places)
      if (place.first <= at && item->children.empty()) best = item;
    return best;
  }

  // The item of panel-4 that begins at the place and is no group, in any occurrence: the one of
  // that length where two begin there.
  static const DataItem* itemAt(const Places& places, std::uint32_t at, std::uint32_t length) {
    const DataItem* first = nullptr;
    for (auto p = places.lower_bound({at, 0}); p != places.end() && p->first.first == at; ++p) {
      if (!p->second->children.empty()) continue;
      if (p->first.second == length) return p->second;
      if (first == nullptr) first = p->second;
    }
    return first;
  }

  // The first control that keeps its data elsewhere, or whose item is not the one the generator
  // writes for it, is reported; the ones after it mostly follow.
  void controls() {
    const Area* panel4 = area(4);
    Places places;
    addPlaces(c_, panel4->item, 0, places);
    const DefinitionView view(image_);
    int n = 0;
    for (const ControlOffsetEntry& e : view.controls()) {
      ++n;
      if (e.P2_C_DATA_POINTER == 0) continue;
      const std::uint32_t at = e.P2_C_DATA_POINTER - 1, length = e.P2_C_DATA_LENGTH;
      const std::string control = "control " + std::to_string(n) + " of the panel image keeps field " +
                                  std::to_string(e.P2_C_ATTRIB_NUMB) + " at panel-4 +" + std::to_string(at) +
                                  ", " + std::to_string(length) + " bytes, ";
      // A display item is held to the field as the copybook reader holds it; another usage by its bytes.
      const DataItem* item = itemAt(places, at, length);
      std::optional<std::string> why = "no item";
      if (item != nullptr && item->usage == Usage::Display)
        why = copybook::fieldDisagreement(item->picture, static_cast<int>(length));
      else if (item != nullptr && item->length == length)
        why.reset();
      if (!why) continue;
      if (item == nullptr) item = near(places, at);
      const std::string beside = item == nullptr
                                     ? ""
                                     : " (there lies " + item->name + ", +" + std::to_string(item->offset) +
                                           ", " + std::to_string(item->length) + " bytes" +
                                           (item->offset == at ? ": " + *why : "") + ")";
      return fail(item != nullptr ? item->line : top(*panel4).line,
                  control + "where no item of that place and length lies" + beside);
    }
  }

  CompiledCopybook& c_;
  std::map<int, const Area*> byNumber_;
  std::vector<std::uint8_t> image_;
};

}  // namespace

bool checkPanelImage(CompiledCopybook& c) {
  return ImageCheck(c).run();
}

}  // namespace qv::copyc
