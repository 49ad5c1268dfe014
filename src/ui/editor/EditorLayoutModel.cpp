/*
 * Turns the current slot's sections, modifiers and product settings into the tab description of
 * the editor page, and computes a cell for each visible parameter control. rebuild() walks the
 * model in tab order, and its parameter pass creates the control groups while it adds their tabs.
 * The cells come from layOutAll(), which needs a positive width from setSize(); it runs at the end
 * of both calls, so either may come first. Modifier links can be refreshed inside the existing
 * groups without a rebuild. Cells live only in the groups, so a resize leaves the description
 * untouched.
 */
#include "ui/editor/EditorLayoutModel.h"

#include "catalogue/effects/ModelRegistry.h"

namespace ui::editor {
namespace {

// The returned var takes over the new object by reference counting, so nobody deletes it. Copies
// of the var share the one object.
juce::var makeObject(std::initializer_list<std::pair<const char*, juce::var>> properties) {
    auto* object = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        object->setProperty(name, value);
    return juce::var(object);
}

// The var must already hold an object, as one from makeObject does; getDynamicObject() gives null
// for other values.
void setProperty(juce::var& object, const char* name, const juce::var& value) {
    object.getDynamicObject()->setProperty(name, value);
}

juce::var toVar(const juce::StringArray& strings) {
    juce::Array<juce::var> list;
    for (const auto& s : strings)
        list.add(s);
    return list;
}

// Multi-line output with at most 15 decimal places.
juce::String toJson(const juce::var& value) {
    return juce::JSON::toString(value, false, 15);
}

}  // namespace

EditorLayoutModel::EditorLayoutModel(EditorModel& editorModel) : model(editorModel) {}

// Destroys the old groups, so pointers from findControlGroup() must not be kept across this call.
// A description handed out earlier stays intact, because a new object is made instead of changing
// the old one.
void EditorLayoutModel::rebuild() {
    description = juce::var();
    groups.clear();

    juce::Array<juce::var> tabs;
    appendParameterTabs(tabs);
    appendSpecialTabs(tabs);
    appendModifierTabs(tabs);
    appendProductSettingsTab(tabs);
    if (developerMode)
        appendDeveloperTabs(tabs);

    // The groups exist by now, but have no cells until layOutAll() has run with a positive width.
    description = makeObject({{"EditedSonoCraftName", model.getHost().getEditedSonocraftName()}, {"Tabs", tabs}});
    layOutAll();
}

// "Tab type index" counts the tabs added, while "Tab effect id" is the section number in the
// model. If section 0 has no visible parameter and section 1 does, section 1 gets index 0 and
// effect id 1. A skipped section therefore must not advance the counter.
void EditorLayoutModel::appendParameterTabs(juce::Array<juce::var>& tabs) {
    int counter = 0;
    const int sectionCount = model.getSectionCount();
    for (int s = 0; s < sectionCount; ++s) {
        bool anyVisible = false;
        const int parameterCount = model.getSectionParameterCount(s);
        for (int p = 0; p < parameterCount && !anyVisible; ++p)
            anyVisible = model.isParameterVisible(s, p);
        if (!anyVisible)
            continue;

        const int subsectionCount = model.getSubsectionCount(s);
        if (subsectionCount == 0) {
            // A section switched off by another section's parameter is hidden.
            if (model.isSectionSwitchable(s) && !model.isSectionSwitchedOn(s))
                continue;
            const auto name = model.getSectionName(s);
            tabs.add(makeObject(
                {{"Tab name", name}, {"Tab type", "Parameters"}, {"Tab type index", counter}, {"Tab effect id", s}}));
            // Subsection -1 stands for the whole section and is also the key under which
            // findControlGroup() finds this group.
            makeControlGroup(s, -1, name);
            ++counter;
            continue;
        }
        for (int k = 0; k < subsectionCount; ++k) {
            const auto name = model.getSubsectionName(s, k);
            tabs.add(makeObject({{"Tab name", name},
                                 {"Tab type", "Parameters (subsection)"},
                                 {"Tab type index", counter},
                                 {"Tab effect id", s},
                                 {"Tab subsection id", k}}));
            // A subsection without parameters still has its tab but gets no group, so readers must
            // expect null from findControlGroup().
            makeControlGroup(s, k, name);
            ++counter;
        }
    }
}

void EditorLayoutModel::appendSpecialTabs(juce::Array<juce::var>& tabs) const {
    const int count = model.getSpecialTabCount();
    for (int i = 0; i < count; ++i) {
        juce::var tab = makeObject({});
        switch (model.getSpecialTabKind(i)) {
            case 0:
                setProperty(tab, "Tab name", "WAVEFORM");
                setProperty(tab, "Tab type", kWaveformTab);
                break;
            case 2:
                setProperty(tab, "Tab name", "EXPRESSION PEDAL");
                setProperty(tab, "Tab type", kExpressionPedalMappingsTab);
                break;
            case 3:
                setProperty(tab, "Tab name", "GAIN RESPONSE");
                setProperty(tab, "Tab type", kGainResponseTab);
                break;
            default:
                break;
        }
        // The index is the position in the model's list of special tabs, not a count per kind.
        setProperty(tab, "Tab type index", i);
        tabs.add(tab);
    }
}

// Uses the first tabs of the product, as many as the current effect has. Each tab carries the same
// list of parameter names.
void EditorLayoutModel::appendModifierTabs(juce::Array<juce::var>& tabs) const {
    const int product = model.getConnectedProductId();
    const auto effect = model.getCurrentEffectName().toStdString();

    juce::Array<juce::var> parameterNames;
    const auto names = model.getModifiableParameterNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* entry = new juce::DynamicObject();
        // Each name becomes an object of its own with its position as the key, so two names give
        // {"0": first} and {"1": second} in one array.
        entry->setProperty(juce::String(i), names[i]);
        parameterNames.add(juce::var(entry));
    }

    const int tabCount = catalogue::effects::getModifierTabCountForEffect(product, effect);
    for (int d = 0; d < tabCount; ++d) {
        const auto tabName = catalogue::effects::getModifierTabName(product, d);
        juce::Array<juce::var> modifiers;
        // The effect decides only how many modifiers are listed. Their ids and types are looked up
        // by position in the product's tab, so a count of 2 lists positions 0 and 1.
        const int count = catalogue::effects::getModifierCount(product, tabName, effect);
        for (int j = 0; j < count; ++j)
            modifiers.add(makeObject(
                {{"Modifier id", juce::String(catalogue::effects::getTabModifierName(product, tabName, j))},
                 {"Modifier type", juce::String(catalogue::effects::getTabModifierType(product, tabName, j))}}));
        tabs.add(makeObject({{"Tab name", juce::String(tabName)},
                             {"Tab type", "Modifier"},
                             {"Tab type index", d},
                             {"Modifier parameter names", parameterNames},
                             {"Modifiers", modifiers}}));
    }
}

void EditorLayoutModel::appendProductSettingsTab(juce::Array<juce::var>& tabs) const {
    const int product = model.getConnectedProductId();
    const bool hasSettings = catalogue::effects::productHasSettingsTab(product);
    const auto& host = model.getHost();
    // One of the four reasons is enough for the tab. Only the last one, settings of the product
    // itself, adds the list of settings below.
    if (!(model.getStatusParameterCount() > 0 || host.currentProductHasDipSwitches() ||
          host.currentProductHasExpressionPedal() || hasSettings))
        return;

    juce::var tab =
        makeObject({{"Tab name", "PRODUCT SETTINGS"}, {"Tab type", "Product settings"}, {"Tab type index", 0}});
    if (hasSettings) {
        juce::Array<juce::var> settings;
        if (const auto* definition = catalogue::effects::findProductModel(product))
            for (const auto& group : definition->settingsGroups)
                for (const auto& setting : group.settings)
                    settings.add(
                        makeObject({{"groupName", juce::String(group.name)}, {"key", juce::String(setting.key)}}));
        // The key is missing when the product has no settings tab, but holds an empty list when no
        // product definition is found.
        setProperty(tab, "CommandProtocolSettingsToShow", settings);
    }
    tabs.add(tab);
}

// Compares the text exactly, including case: "Log" matches, "log" does not.
bool EditorLayoutModel::isDeveloperTabType(const juce::String& type) {
    for (const auto& tab : kDeveloperTabs)
        if (type == tab.type)
            return true;
    return false;
}

void EditorLayoutModel::appendDeveloperTabs(juce::Array<juce::var>& tabs) const {
    int index = 0;
    for (const auto& tab : kDeveloperTabs)
        tabs.add(makeObject({{"Tab name", tab.name}, {"Tab type", tab.type}, {"Tab type index", index++}}));
}

// Collects the visible controls of one tab in model order. The group gets its modifier links here,
// but its cells only from layOutAll().
void EditorLayoutModel::makeControlGroup(int section, int subsection, const juce::String& name) {
    const int count = subsection == -1 ? model.getSectionParameterCount(section)
                                       : model.getSubsectionParameterCount(section, subsection);
    if (count <= 0)
        return;

    auto group = std::make_unique<ControlGroup>();
    group->name = name;
    group->section = section;
    group->subsection = subsection;
    const int sectionSize = model.getSectionParameterCount(section);
    for (int j = 0; j < count; ++j) {
        // For a whole section the position is the parameter id; a subsection maps its position to
        // an id within the section. That is why the id is checked against the section's size and
        // not against count.
        const int id = subsection == -1 ? j : model.getSubsectionParameter(section, subsection, j);
        if (id < 0 || id >= sectionSize || !model.isParameterVisible(section, id))
            continue;
        ControlPlacement placement;
        placement.controlType = model.getControlType(section, id);
        placement.parameterId = id;
        placement.name = model.getParameterName(section, id);
        // Type 3 has the same knob cell as type 0, yet begins a new row for each control.
        placement.startsNewRow = placement.controlType > 2;
        group->placements.add(placement);
    }
    updateModifierLinks(*group);
    group->shouldShowSliderPopUp = model.sectionShowsSliderPopup(section);
    group->sliderPopupType = model.getSliderPopupType(section);
    // The array owns the group from here on.
    groups.add(group.release());
}

// Sorts the links of this section into two lists per control, depending on whether the current
// effect shows the modifier. Both lists are emptied first, since a second call would otherwise
// append the same ids again.
void EditorLayoutModel::updateModifierLinks(ControlGroup& group) const {
    const auto shown = model.getModifierNamesForEffect();
    const auto links = model.getModifierLinks();
    for (auto& placement : group.placements) {
        placement.visibleModifierIds.clear();
        placement.hiddenModifierIds.clear();
    }
    for (const auto& link : links) {
        if (link.section != group.section)
            continue;
        for (auto& placement : group.placements) {
            if (placement.parameterId != link.position)
                continue;
            if (shown.contains(link.modifierName))  // exact, case-sensitive
                placement.visibleModifierIds.add(link.modifierName);
            else
                placement.hiddenModifierIds.add(link.modifierName);
        }
    }
}

void EditorLayoutModel::updateAllModifierLinks() {
    for (auto* group : groups)
        updateModifierLinks(*group);
}

// The size is stored even when the width is 0 or less; the cells then stay as they were. The
// height plays no part in the layout.
void EditorLayoutModel::setSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    layOutAll();
}

void EditorLayoutModel::layOutAll() {
    if (width <= 0)
        return;
    // A width of 1280 is laid out as 635, a width of 400 as 400.
    const int contentWidth = juce::jmin(width, kMaximumContentWidth);
    for (auto* group : groups) {
        group->contentWidth = contentWidth;
        group->contentHeight = layOut(group->placements, contentWidth);
    }
}

juce::Point<int> EditorLayoutModel::cellSizeOf(int controlType) {
    if (controlType == 0 || controlType == 3)
        return {kKnobCell, kKnobCell};
    return {kWideCellWidth, kWideCellHeight};
}

// Places each cell relative to the one before it, so the order of the placements is the reading
// order. The first cell sits at the margin on both axes. The result includes one row gap below the
// last cell: a single row of knobs ends at 32 + 124 = 156 and gives a height of 196.
int EditorLayoutModel::layOut(juce::Array<ControlPlacement>& placements, int contentWidth) {
    for (int i = 0; i < placements.size(); ++i) {
        auto& p = placements.getReference(i);
        const auto size = cellSizeOf(p.controlType);
        int x = kMargin;
        int y = kMargin;
        if (i > 0) {
            const auto& q = placements.getReference(i - 1);
            // A change of type also breaks the row, so all cells in a row are equally high and the
            // previous cell's bottom is the row's bottom. At width 635 the third knob ends at 444
            // and leaves 191, enough for the 124 + 64 = 188 needed, so a fourth goes at x = 464.
            // It ends at 588 and leaves 47, so the fifth starts a new row. Wide cells fit two to a
            // row: the first ends at 300 and leaves 335, against 332 needed.
            const bool newRow = p.startsNewRow || p.controlType != q.controlType ||
                                contentWidth - q.cell.getRight() < size.x + 2 * kMargin;
            x = newRow ? kMargin : q.cell.getRight() + kHorizontalGap;
            y = newRow ? q.cell.getBottom() + kRowGap : q.cell.getY();
        }
        p.cell = {x, y, size.x, size.y};
    }
    // An empty group fills nothing.
    return placements.isEmpty() ? 0 : placements.getLast().cell.getBottom() + kRowGap;
}

// The pointer belongs to this model and is valid until the next rebuild().
const EditorLayoutModel::ControlGroup* EditorLayoutModel::findControlGroup(int section, int subsection) const {
    for (const auto* group : groups)
        if (group->section == section && group->subsection == subsection)
            return group;
    return nullptr;
}

juce::String EditorLayoutModel::getDescriptionJson() const {
    ++jsonReads;
    // A void value would otherwise be written as the text "null".
    return description.isVoid() ? juce::String() : toJson(description);
}

juce::String EditorLayoutModel::getControlGroupJson(int section, int subsection) const {
    // Counted before the search, so a request for a group that does not exist counts too.
    ++jsonReads;
    const auto* found = findControlGroup(section, subsection);
    if (found == nullptr)
        return {};
    const auto& group = *found;
    juce::Array<juce::var> controls;
    for (const auto& p : group.placements)
        controls.add(makeObject({{"Control type", p.controlType},
                                 {"Control effect id", group.section},
                                 {"Control parameter id", p.parameterId},
                                 {"Control name", p.name},
                                 {"controlledByVisibleModifierIDs", toVar(p.visibleModifierIds)},
                                 {"controlledByHiddenModifierIDs", toVar(p.hiddenModifierIds)},
                                 {"isOnlyVisibleInTheZaziredArive", false},
                                 {"x", p.cell.getX()},
                                 {"y", p.cell.getY()},
                                 {"w", p.cell.getWidth()},
                                 {"h", p.cell.getHeight()}}));
    // Positions and content size are those of the last layout, and zeros if there has been none
    // since the rebuild.
    return toJson(makeObject({{"Name", group.name},
                              {"ParameterView controls", controls},
                              {"ShouldShowSliderPopUp", group.shouldShowSliderPopUp},
                              {"SliderPopupType", group.sliderPopupType},
                              {"ContentView width", group.contentWidth},
                              {"ContentView height", group.contentHeight}}));
}

}  // namespace ui::editor
