#pragma once

#include "engine/core/log.h"
#include "sdk/backend/backend_client.h"
#include "sdk/clients.h"

namespace Services::PlayFabGameServices {

enum class RequestStatus { PENDING, SUCCESS, FAILED, TIMED_OUT };

[[nodiscard]] inline Sdk::IBackendClient& Backend() { return *Sdk::Clients::Instance().Backend; }

// A build without a backend is offline by choice, which is no error.
inline void LogError(const Sdk::BackendError& error) {
  using Engine::Log::Level;
  Engine::Log::Write(error.Offline ? Level::Info : Level::Error, error.Report);
}

}  // namespace Services::PlayFabGameServices
