#pragma once

#include "engine/scene/Component.h"

namespace BrevantCorp::Larchwood {

class Ads;
class BVManager;

/// The base of the publisher layer's managers, which reach one another only through the facade.
class BaseManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BaseManager>&) {}

    static inline engine::Ref<BVManager> BVMANAGER;
    static inline engine::Ref<Ads> CROSSPROMO;

    static engine::Ref<BVManager> bvManager() { return BVMANAGER; }
    static engine::Ref<Ads> crossPromo() { return CROSSPROMO; }

protected:
    static void SetBvManager(engine::Ref<BVManager> facade) { BVMANAGER = facade; }
    static void SetCrossPromo(engine::Ref<Ads> box) { CROSSPROMO = box; }

    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override {
        if (!isQuitting) OnDestroyNotQuitting();
    }
    /// A destruction while the application goes on, when the other managers can still be reached.
    virtual void OnDestroyNotQuitting() {}

    bool isQuitting = false;
};

}  // namespace BrevantCorp::Larchwood
