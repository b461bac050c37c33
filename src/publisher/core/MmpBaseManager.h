#pragma once

#include <string>

#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// The manager of one attribution provider, driven by `MmpManager`.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    virtual void SendEvent(const std::string& /*eventName*/) {}
    virtual void SetConsent(bool /*consent*/) {}
};

}  // namespace BrevantCorp::Larchwood
