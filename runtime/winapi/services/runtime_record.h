// What the services read of RUNTIME-GLOBAL-DATA once the display manager has handed it over: the
// machine the call runs on, and the application's main window and instance for the dialogs.
#pragma once

#include "runtime/records/runtime_globals.h"
#include "runtime/winapi/services/service_call.h"

namespace qv::services {

inline const RuntimeGlobalData* runtimeOf(const ServiceCall& call) {
  return reinterpret_cast<const RuntimeGlobalData*>(call.runtimeGlobals);
}

// 'L' local, 'S' server job, 'C' inside the network client; a call before the display manager
// started runs locally.
inline char runModeOf(const ServiceCall& call) {
  const RuntimeGlobalData* g = runtimeOf(call);
  return g ? g->RUN_MODE : 'L';
}

// A server job that asked for the call to run in the job itself shows no dialog on the server's
// machine; outside a server job the marker has no effect.
inline bool runHereRequested(const ServiceCall& call) {
  return runModeOf(call) == 'S' && call.callerStatus == kRunHereMarker;
}

}  // namespace qv::services
