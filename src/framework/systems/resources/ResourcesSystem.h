/*
 * Declares the access point to the player's resources, with each operation offered both for a
 * class reference and for a type argument. The public overloads only look up an entry, by exact
 * class or by kind, and hand it to a private overload that does the work. That keeps the check for
 * a missing entry in one place, behind the lookup. The entries own the resources, while the
 * lookups return plain pointers into the list.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/systems/KelvaneSystem.h"
#include "framework/systems/resources/ResourceValue.h"

namespace Kelvane::Systems::Resources {

/// Owns one instance of every resource class. A class reference must name a resource's own class; a `T`
/// finds the first resource that is one or derives from it. Without a match an operation logs and throws.
class ResourcesSystem final : public KelvaneSystem<ResourcesSystem> {
public:
    using Listener = engine::Callback<int>;

    static void Describe(engine::TypeBuilder<ResourcesSystem>& type);

    engine::Task InitializeAsync() override;

    // Find may return null here; the private overload rejects it before using it.
    void AddResource(const ResourceValue& amount) { AddResource(Find(amount.resourceType), amount.value); }
    void TakeResource(const ResourceValue& amount) { TakeResource(Find(amount.resourceType), amount.value); }
    void SetResource(const ResourceValue& amount) { SetResource(Find(amount.resourceType), amount.value); }
    int GetResourceCount(const ResourceClass& resourceType) const;
    void SubscribeResourceChange(const ResourceClass& resourceType, Listener callback) {
        SubscribeResourceChange(Find(resourceType), std::move(callback));
    }
    void UnsubscribeResourceChange(const ResourceClass& resourceType, const Listener& callback) {
        UnsubscribeResourceChange(Find(resourceType), callback);
    }

    template <class T>
    void AddResource(int count) {
        // This reaches the private overload and not the template itself, because T cannot be
        // deduced from the arguments.
        AddResource(FindKind(engine::TypeOf<T>()), count);
    }
    template <class T>
    void TakeResource(int count) {
        TakeResource(FindKind(engine::TypeOf<T>()), count);
    }
    template <class T>
    void SetResource(int count) {
        // Setting goes through SetKind so that the type's name is still at hand when no resource
        // matches.
        SetKind(engine::TypeOf<T>(), count);
    }
    template <class T>
    int GetResourceCount() const {
        // The name is passed along only for the error message.
        return Require(FindKind(engine::TypeOf<T>()), engine::TypeOf<T>().fullName).GetCurrentValue();
    }
    template <class T>
    void SubscribeResourceChange(Listener callback) {
        SubscribeResourceChange(FindKind(engine::TypeOf<T>()), std::move(callback));
    }
    template <class T>
    void UnsubscribeResourceChange(const Listener& callback) {
        UnsubscribeResourceChange(FindKind(engine::TypeOf<T>()), callback);
    }

private:
    struct Entry {
        // Not owned; it is the registry's own description of the class, and Find compares its
        // address.
        const engine::TypeInfo* type;
        std::unique_ptr<Resource> resource;
    };

    // The pointer is good only until the list is replaced by InitializeAsync.
    const Entry* Find(const ResourceClass& resourceType) const;
    const Entry* FindKind(const engine::TypeInfo& kind) const;
    // Returns a reference to the resource, so callers past this point need no null check of their
    // own.
    static Resource& Require(const Entry* entry, std::string_view wanted = {});

    void AddResource(const Entry* entry, int count);
    void TakeResource(const Entry* entry, int count);
    void SetResource(const Entry* entry, int count);
    void SetKind(const engine::TypeInfo& kind, int count);
    void SubscribeResourceChange(const Entry* entry, Listener callback);
    void UnsubscribeResourceChange(const Entry* entry, const Listener& callback);

    std::vector<Entry> resources;
};

}  // namespace Kelvane::Systems::Resources
