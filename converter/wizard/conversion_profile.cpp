// The profile record itself, filled once.
#include "converter/wizard/conversion_profile.h"

#include "editor/base/application_profile.h"

namespace qv::wizard {

// Owns one heap-allocated profile record, filled at construction, and reads or changes its
// source-format digit in place.
ConversionProfile::ConversionProfile() : profile_(std::make_unique<ApplicationProfile>()) {
  QVE_PROF_INIT(profile_.get());
}

// Defaulted here because unique_ptr needs the complete ApplicationProfile to delete it.
ConversionProfile::~ConversionProfile() = default;

char ConversionProfile::sourceFormat() const {
  return profile_->SOURCE_FORMAT;
}

void ConversionProfile::setSourceFormat(char digit) {
  profile_->SOURCE_FORMAT = digit;
}

}  // namespace qv::wizard
