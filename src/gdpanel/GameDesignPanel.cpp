#include "gdpanel/GameDesignPanel.h"

#include <unordered_set>

#include "engine/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "gdpanel/GDPanelExposeAttribute.h"
#include "gdpanel/elements/GDPanelGroup.h"

namespace Gameplay::GdPanel::Static {
namespace {

using namespace UiGdPanel::Elements;
using Attributes::GDPanelExposeAttribute;
using engine::Ref;

/// The components of the active objects, then the assets that their fields hold, each once.
std::vector<Ref<engine::Object>> ObjectsToSearch() {
    const std::vector<Ref<engine::Component>> components = engine::World::FindAll<engine::Component>();
    std::vector<Ref<engine::Object>> objects(components.begin(), components.end());
    std::unordered_set<const engine::Object*> listed;
    for (const Ref<engine::Component>& component : components) {
        component->Type().ForEachField(
            engine::InstanceOf(*component), [&](const engine::FieldInfo& field, void* address) {
                if (field.isStatic || !field.type->asset || field.type->id == typeid(Ref<engine::Asset>))
                    return;
                engine::Object* asset = field.type->asset(address);
                if (asset && listed.insert(asset).second) objects.push_back(asset);
            });
    }
    return objects;
}

std::string NameOf(const engine::Object& object) {
    const auto* component = dynamic_cast<const engine::Component*>(&object);
    return component ? component->Owner().Name() : dynamic_cast<const engine::Asset&>(object).Name();
}

void DestroyChildren(const engine::GameObject& parent) {
    for (const Ref<engine::GameObject>& child : std::vector(parent.Children())) child->DestroyNow();
}

}  // namespace

void GameDesignPanel::Describe(engine::TypeBuilder<GameDesignPanel>& type) {
    type.Field("_settings", &GameDesignPanel::_settings);
    type.Field("_panel", &GameDesignPanel::_panel);
    type.Field("_backButton", &GameDesignPanel::_backButton);
    type.Field("_closeButton", &GameDesignPanel::_closeButton);
    type.Field("_currentCatalogLabel", &GameDesignPanel::_currentCatalogLabel);
    type.Field("_elementsRoot", &GameDesignPanel::_elementsRoot);
    type.Field("_categoriesRoot", &GameDesignPanel::_categoriesRoot);
    type.Field("autoSetCanvasScalerResolution", &GameDesignPanel::autoSetCanvasScalerResolution);
    type.Method("ShowPanel", &GameDesignPanel::ShowPanel);
}

void GameDesignPanel::OnCreate() {
    if (_instance) {
        Owner().DestroyNow();
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
}

void GameDesignPanel::OnStart() {
    _backButton->OnClick.Add(this, &GameDesignPanel::ClickBackButton);
    if (autoSetCanvasScalerResolution) {
        GetComponent<engine::CanvasScaler>()->SetReferenceResolution(engine::Application::Get().screenSize);
    }
}

void GameDesignPanel::ShowPanel() {
    Initialize();
    _panel->SetActive(true);
}

void GameDesignPanel::Initialize() {
    _pathToElement.clear();
    _pathToCategory.clear();
    _groupsList.clear();
    DestroyChildren(*_categoriesRoot);
    DestroyChildren(*_elementsRoot);
    FindExposeAttribute();
    ShowInformationOnPath(ROOT_CATEGORY_PATH);
}

void GameDesignPanel::FindExposeAttribute() {
    for (const Ref<engine::Object>& object : ObjectsToSearch()) {
        if (!object) continue;
        std::vector<ObjectRef> rows = FindFieldsWithAttribute(object->Type(), *object);
        for (const AttributeInfo& method : GetNameMethodWithAttribute(object->Type())) {
            rows.push_back(CreateMethodElement(method.Name, *object, method.Name).Owner());
            AddGdElement(method.Path, rows.back());
            TryCreateCategory(method.Path);
        }
        if (!rows.empty()) CreateGroup(*object, rows);
    }
}

std::vector<GameDesignPanel::ObjectRef> GameDesignPanel::FindFieldsWithAttribute(
    const engine::TypeInfo& objType, engine::Object& obj) {
    std::vector<ObjectRef> rows;
    objType.ForEachField(engine::InstanceOf(obj), [&](const engine::FieldInfo& field, void* address) {
        const GDPanelExposeAttribute* mark = GDPanelExposeAttribute::Among(field.marks);
        if (!mark) return;
        const Ref<engine::Template> prefab = _settings->GetElementPrefab(field.type->id);
        if (!prefab) {
            engine::Log::Warning("Не удалось добавить поле {} в ГД панель!", field.name);
            return;
        }
        rows.push_back(
            CreateFieldElement(*prefab, field.name, ReadField(field, address), obj, field.name).Owner());
        AddGdElement(mark->Path, rows.back());
        TryCreateCategory(mark->Path);
    });
    return rows;
}

std::vector<GameDesignPanel::AttributeInfo> GameDesignPanel::GetNameMethodWithAttribute(
    const engine::TypeInfo& monoType) {
    std::vector<AttributeInfo> marked;
    for (const engine::TypeInfo* type = &monoType; type; type = type->base) {
        for (const engine::MethodInfo& method : type->methods) {
            if (const auto* mark = GDPanelExposeAttribute::Among(method.marks))
                marked.push_back({method.name, mark->Path});
        }
    }
    return marked;
}

GDPanelElement& GameDesignPanel::CreateFieldElement(const engine::Template& prefab,
                                                    const std::string& description, const FieldValue& value,
                                                    engine::Object& originObj, const std::string& nameField) {
    auto& row = Instantiate<GDPanelElementField>(prefab, nameField);
    row.InitAndSetValue(description, value, originObj, nameField);
    return row;
}

GDPanelElementMethod& GameDesignPanel::CreateMethodElement(const std::string& description,
                                                           engine::Object& obj, const std::string& source) {
    auto& row = Instantiate<GDPanelElementMethod>(*_settings->GetMethodPrefab(), source);
    row.Initialization(description, obj, source);
    return row;
}

void GameDesignPanel::CreateGroup(const engine::Object& obj, const std::vector<ObjectRef>& rows) {
    auto& group = Instantiate<GDPanelGroup>(*_settings->GetGroupPrefab(), NameOf(obj), _elementsRoot);
    group.Init(NameOf(obj) + " -> " + obj.Type().name);
    _groupsList.push_back(group.Owner());
    for (const ObjectRef& row : rows) {
        row->SetParent(group.Owner());
        row->SetLocalScale(engine::Vec3{1});
    }
}

void GameDesignPanel::AddGdElement(const std::string& path, ObjectRef elementObject) {
    _pathToElement[path].push_back(elementObject);
    elementObject->SetActive(false);
}

}  // namespace Gameplay::GdPanel::Static
