/*
 * Creates the live counters from the type registry and routes each operation to one of them.
 * InitializeAsync has to finish first, because until then the list is empty and lookups fail. An
 * operation finds its entry with Find or FindKind, passes it through Require, which turns a
 * missing entry into a logged exception, then calls the resource. The resource itself applies the
 * limits on its count and announces changes.
 */
#include "framework/systems/resources/ResourcesSystem.h"

#include <stdexcept>

#include "engine/Application.h"
#include "framework/systems/debugging/DebugSystem.h"

namespace Kelvane::Systems::Resources {

using Debugging::DebugSystem;

void ResourcesSystem::Describe(engine::TypeBuilder<ResourcesSystem>& type) {
    type.Menu("Kelvane/Resources System");
    type.SinglePerObject();
}

engine::Task ResourcesSystem::InitializeAsync() {
    const engine::TypeRegistry& types = engine::Application::Get().Types();
    std::vector<Entry> found;
    // The worker fills a local list, so the member is not touched while the scan runs. Abstract
    // classes such as Resource itself are left out by CanCreate.
    engine::Task scan = engine::RunOnWorker([&] {
        for (const engine::TypeInfo* type : types.All()) {
            if (type->IsA(engine::TypeOf<Resource>()) && type->CanCreate()) {
                found.push_back({type, type->Create<Resource>()});
            }
        }
    });
    // The lambda holds references to locals of this coroutine, and the list may be read only once
    // the worker is done with it.
    co_await scan;
    // Running this again would replace the instances, and their listeners would go with them.
    resources = std::move(found);
    // Loading fires change events and writes preferences, so it is kept out of the worker's
    // lambda.
    for (const Entry& entry : resources) entry.resource->GetSavedValue();
    co_await KelvaneSystem::InitializeAsync();
}

int ResourcesSystem::GetResourceCount(const ResourceClass& resourceType) const {
    // With c_str both arms are plain pointers, so no temporary string is made that the view would
    // outlive.
    const std::string_view wanted = resourceType ? resourceType->Get().fullName.c_str() : "(None)";
    return Require(Find(resourceType), wanted).GetCurrentValue();
}

const ResourcesSystem::Entry* ResourcesSystem::Find(const ResourceClass& resourceType) const {
    for (const Entry& entry : resources) {
        // Only the very same type matches: naming a base class, or no class, finds nothing.
        if (resourceType && entry.type == &resourceType->Get()) return &entry;
    }
    return nullptr;
}

const ResourcesSystem::Entry* ResourcesSystem::FindKind(const engine::TypeInfo& kind) const {
    for (const Entry& entry : resources) {
        // A base class matches too, and the first hit in registry order wins, so a kind with
        // several derived resources reaches just one of them.
        if (entry.type->IsA(kind)) return &entry;
    }
    return nullptr;
}

Resource& ResourcesSystem::Require(const Entry* entry, std::string_view wanted) {
    if (entry) return *entry->resource;
    const std::string message = fmt::format("ResourcesSystem - There's no such resource! Type = {}", wanted);
    DebugSystem::LogError(message);
    throw std::runtime_error(message);
}

void ResourcesSystem::AddResource(const Entry* entry, int count) {
    // Require comes first because the trace line dereferences the entry.
    Resource& resource = Require(entry);
    DebugSystem::Trace("ResourcesSystem - AddResource ({} {})", entry->type->fullName, count);
    resource.Add(count);
}

void ResourcesSystem::TakeResource(const Entry* entry, int count) {
    Resource& resource = Require(entry);
    DebugSystem::Trace("ResourcesSystem - TakeResource ({} {})", entry->type->fullName, count);
    resource.Take(count);
}

void ResourcesSystem::SetResource(const Entry* entry, int count) {
    Resource& resource = Require(entry);
    DebugSystem::Trace("ResourcesSystem - SetResource ({} {})", entry->type->fullName, count);
    resource.Set(count);
}

void ResourcesSystem::SetKind(const engine::TypeInfo& kind, int count) {
    // Unlike SetResource, this knows the kind asked for, so a failed lookup can name it; the trace
    // also shows that kind, not the class found.
    Resource& resource = Require(FindKind(kind), kind.fullName);
    DebugSystem::Trace("ResourcesSystem - SetResource ({} {})", kind.fullName, count);
    resource.Set(count);
}

void ResourcesSystem::SubscribeResourceChange(const Entry* entry, Listener callback) {
    Resource& resource = Require(entry);
    DebugSystem::Trace("ResourcesSystem - Subscribe to change Resource {}", entry->type->fullName);
    resource.OnResourceCountChanged.Add(std::move(callback));
}

void ResourcesSystem::UnsubscribeResourceChange(const Entry* entry, const Listener& callback) {
    Resource& resource = Require(entry);
    DebugSystem::Trace("ResourcesSystem - Unsubscribe from change Resource {}", entry->type->fullName);
    resource.OnResourceCountChanged.Remove(callback);
}

}  // namespace Kelvane::Systems::Resources
