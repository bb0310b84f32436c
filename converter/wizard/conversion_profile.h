// The application profile the wizard hands to every step: the editor's defaults, of which the
// wizard changes only the source-format digit. Kept apart, since the profile's record and the
// panel records name their status-bar cells alike.
#pragma once

#include <memory>

namespace qv {
struct ApplicationProfile;
}

namespace qv::wizard {

class ConversionProfile {
 public:
  ConversionProfile();  // filled by QVE-PROF-INIT
  ~ConversionProfile();
  ConversionProfile(const ConversionProfile&) = delete;
  ConversionProfile& operator=(const ConversionProfile&) = delete;

  ApplicationProfile& profile() { return *profile_; }
  // '1' copybooks in columns 7-72, '2' in columns 1-74.
  char sourceFormat() const;
  void setSourceFormat(char digit);

 private:
  std::unique_ptr<ApplicationProfile> profile_;
};

}  // namespace qv::wizard
