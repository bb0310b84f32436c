// The Options page's three jobs, each a short table of the page's bytes.
#include "converter/wizard/conversion_options.h"

#include "common/fixed_text.h"

namespace qv::wizard {
namespace {

constexpr char kOn = '1', kOff = '0';
constexpr char kProtected = 'P';

char yesNo(char option) { return option == kOn ? 'Y' : 'N'; }

}  // namespace

void setOptionDefaults(OptionsPage& p) {
  p.BUTTONS = kOn;
  p.SUNKEN = kOff;
  p.WINDOWS_MENU = kOn;
  p.SOURCE_KEYS = kOff;
  p.FORMAT_STANDARD = kOn;
  p.FORMAT_TERMINAL = kOff;
  p.ALIGN_TITLES = kOn;
  p.LABEL_DISTANCE = '2';
  p.FIELD_BUTTONS = kOff;
  for (char* c : {&p.PANEL_BG, &p.FIELD_BG, &p.FIELD_FG, &p.TEXT_FG, &p.TEXT_BG, &p.SCALE, &p.ARIAL}) *c = kOff;
  p.PROTECT_FIRST = kOn;
  p.PROTECT_SECOND = kOff;
  setText(p.SAMPLE_FIRST, "Protected fields look like this");
  setText(p.SAMPLE_SECOND, "Protected fields look like this");
  p.TOOLTIP = kOn;
  for (char* c : {&p.ACCENT_BG, &p.ACCENT_BRIGHT, &p.GRAY_BG, &p.ACCENT_ARIAL, &p.BRIGHT_ARIAL}) *c = kOff;
}

void applyOptionsRules(OptionsPage& p, std::span<FieldAttribute> attributes) {
  const auto hold = [&](int field, char* value, bool fixed) {
    if (fixed) *value = kOff;
    if (static_cast<std::size_t>(field) <= attributes.size())
      attributes[static_cast<std::size_t>(field) - 1].OPTION = fixed ? kProtected : '\0';
  };
  hold(OptionsField::kTooltip, &p.TOOLTIP, p.BUTTONS == kOff);
  hold(OptionsField::kBrightArial, &p.BRIGHT_ARIAL, p.ARIAL == kOn);
  // Sunken, grey and Arial accent static text, so they mean nothing while no text is accented; a
  // grey background means nothing beside a background colour of the text's own, an Arial accent
  // nothing where every control has Arial.
  const bool noAccent = p.ACCENT_BG == kOff && p.ACCENT_BRIGHT == kOff;
  hold(OptionsField::kSunken, &p.SUNKEN, noAccent);
  hold(OptionsField::kGrayBackground, &p.GRAY_BG, noAccent || p.TEXT_BG == kOn);
  hold(OptionsField::kAccentArial, &p.ACCENT_ARIAL, noAccent || p.ARIAL == kOn);
}

ConversionOptions conversionOptions(const OptionsPage& p) {
  ConversionOptions o;
  o[0] = p.BUTTONS == kOn ? kOn : kOff;
  o[1] = p.WINDOWS_MENU == kOn ? kOn : kOff;
  o[2] = p.SUNKEN == kOn ? '1' : '2';
  o[3] = yesNo(p.SOURCE_KEYS);
  o[4] = p.ALIGN_TITLES == kOff ? 'N' : 'Y';
  o[5] = p.FIELD_BUTTONS == kOff ? 'N' : 'Y';
  o[6] = yesNo(p.PANEL_BG);
  o[7] = yesNo(p.FIELD_BG);
  o[8] = yesNo(p.FIELD_FG);
  o[9] = yesNo(p.TEXT_FG);
  o[10] = yesNo(p.TEXT_BG);
  // The label distance in spaces: 0 to 7 as given, anything else the default of 2.
  o[11] = p.LABEL_DISTANCE >= '0' && p.LABEL_DISTANCE <= '7' ? p.LABEL_DISTANCE : '2';
  o[12] = p.SCALE;
  o[13] = p.ARIAL;
  o[14] = p.TOOLTIP;
  o[15] = p.PROTECT_FIRST;
  o[16] = p.ACCENT_BG;
  o[17] = p.ACCENT_BRIGHT;
  o[18] = p.GRAY_BG;
  o[19] = p.ACCENT_ARIAL;
  o[20] = p.BRIGHT_ARIAL;
  return o;
}

char sourceFormatDigit(const OptionsPage& p, char current) {
  if (p.FORMAT_STANDARD == kOn) return '1';
  if (p.FORMAT_TERMINAL == kOn) return '2';
  return current;
}

}  // namespace qv::wizard
