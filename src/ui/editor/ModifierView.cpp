/*
 * Builds one modifier tab and keeps its widgets, its curve records and the model in step. A view
 * is filled in order: records, target names, then the control panel, and last a refresh that reads
 * the buttons and boxes set up before it. Two selections run side by side: toggle buttons hold
 * what the user picked, while flags in the records mark the active curve that the editor shows and
 * typed values change. Click handlers bring the two together and read texts and targets back from
 * the model. Labels and boxes are filled without notification, so a refresh does not return as an
 * edit.
 */
#include "ui/editor/ModifierView.h"

#include "ui/editor/ModifierGeometry.h"
#include "ui/editor/PotentiometerMappingWindow.h"
#include "ui/editor/SqueezeMappingWindow.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <algorithm>

namespace ui::editor {

namespace {

// Resource numbers start at 1 but array positions at 0: "editorknobdim" with count 5 loads
// editorknobdim1_png to editorknobdim5_png into positions 0 to 4.
void loadPictures(juce::Array<juce::Image>& pictures, const char* stem, const char* suffix, int count) {
    for (int i = 1; i <= count; ++i)
        pictures.add(getImageResource((juce::String(stem) + juce::String(i) + suffix).toRawUTF8()));
}

// The TextEditor colours are set on the label because JUCE copies a label's explicit colours to
// the editor it opens for typing.
void styleLabelEditor(juce::Label& label, juce::Colour highlightedText) {
    label.setColour(juce::Label::backgroundWhenEditingColourId, palette::dark);
    label.setColour(juce::Label::outlineWhenEditingColourId, palette::dark);
    label.setColour(juce::TextEditor::backgroundColourId, palette::dark);
    label.setColour(juce::TextEditor::focusedOutlineColourId, palette::dark);
    label.setColour(juce::TextEditor::highlightedTextColourId, highlightedText);
}

}  // namespace

// The position of a box or button in its array is the curve index, 0 to 2, and the handlers rely
// on that pairing. Both arrays must therefore be filled in curve order.
ModifierView::ModifierView(const juce::String& tabName, int group, ModifierModelIf& modifierModel)
    : model(modifierModel), name(tabName), groupIndex(group) {
    mappedParameterLight = getImageResource("mappedparameterlight_png");

    for (int k = 0; k < ModifierMapping::kCurveCount; ++k) {
        auto* box = targetBoxes.add(new juce::ComboBox());
        box->setEditableText(false);
        box->setTextWhenNothingSelected("No selection");
        box->addListener(this);
        addAndMakeVisible(box);
    }
    for (int k = 0; k < ModifierMapping::kCurveCount; ++k) {
        auto* button = curveButtons.add(new MappingCurveSelectButton());
        button->setClickingTogglesState(true);
        // The radio group keeps one curve button on at a time. The click handler takes no sender
        // and reads the group's state instead, because JUCE also reports the button that was
        // turned off.
        button->setRadioGroupId(kCurveRadioGroup);
        button->onClick = [this] { onCurveSelectClicked(); };
        button->setTooltip("Edit curve " + juce::String(k + 1) + " of this control");
        addAndMakeVisible(button);
    }
    setCurveColours();

    // A squeeze tab gets an editor only when the current effect supports the switch. Otherwise
    // curveEditor stays null, which is why its users in this class test it first.
    if (name != "SQUEEZE")
        curveEditor = std::make_unique<PotentiometerMappingWindow>(&mappings);
    else if (model.currentEffectSupportsSqueezeSwitch())
        curveEditor = std::make_unique<SqueezeMappingWindow>(&mappings);
    if (curveEditor != nullptr)
        addAndMakeVisible(*curveEditor);

    const auto makeRangeLabel = [this](const juce::String& text) {
        auto label = std::make_unique<juce::Label>(juce::String(), text);
        label->setEditable(false);
        label->setFont(makeSansFont12());
        label->setSize(80, 20);
        label->setJustificationType(juce::Justification::right);
        label->setColour(juce::Label::textColourId, palette::lightGrey);
        addAndMakeVisible(*label);
        return label;
    };
    maxLabel = makeRangeLabel("Max");
    minLabel = makeRangeLabel("Min");

    const auto makeTitle = [this](const juce::String& text) {
        auto label = std::make_unique<juce::Label>(juce::String(), text);
        label->setJustificationType(juce::Justification::left);
        label->setFont(makeSansFont16());
        addAndMakeVisible(*label);
        return label;
    };
    mappingTitle = makeTitle("KNOB MAPPING");
    rangeTitle = makeTitle("KNOB RANGE");
    noTargetsNote = std::make_unique<juce::Label>(juce::String(), kNoTargetsText);
    noTargetsNote->setFont(makeSansFont16());
    noTargetsNote->setJustificationType(juce::Justification::centredLeft);
    // A scale of 1 stops JUCE from squeezing the letters to fit, so a long note wraps onto further
    // lines.
    noTargetsNote->setMinimumHorizontalScale(1.0f);
    noTargetsNote->setColour(juce::Label::textColourId, palette::lightGrey);
    // Added hidden; setParameterNames shows it when no target has a name.
    addChildComponent(*noTargetsNote);

    loadPictures(knobPictures.originals, "editorknobdim", "_png", 5);
    loadPictures(togglePictures.originals, "editortoggledim", "_png", 3);
    loadPictures(squeezePictures.originals, "squeezeswitch", "_png", 5);
    loadPictures(pedalPictures.originals, "exppedalrange", "desktop_png", 5);
}

// The order of the steps matters. The records must exist before the refresh, which matches the
// point texts against their point count, and the boxes need their items before a target can be
// selected in them. The refresh also finds the selected modifier through the modifier buttons, so
// it runs after the panel is built.
std::unique_ptr<ModifierView> ModifierView::fromDescription(const juce::var& tab, ModifierModelIf& modifierModel) {
    auto view = std::make_unique<ModifierView>(tab["Tab name"].toString(), static_cast<int>(tab["Tab type index"]),
                                               modifierModel);
    if (const auto* modifiers = tab["Modifiers"].getArray())
        for (const auto& modifier : *modifiers) {
            const auto id = modifier["Modifier id"].toString();
            view->addModifier(modifierModel.getModifierCurvePoints(id), modifier["Modifier type"].toString(), id);
        }
    // Each list entry is an object keyed by its own index, so entry 2 is read under the key "2".
    // An entry without that key yields an empty string, which keeps its place in the list so that
    // later names keep their ordinals.
    juce::StringArray names;
    if (const auto* list = tab["Modifier parameter names"].getArray())
        for (int i = 0; i < list->size(); ++i)
            names.add((*list)[i][juce::Identifier(juce::String(i))].toString());
    view->setParameterNames(names);
    view->buildControlPanel();
    // The boxes, point captions and range ends read the targets the preset holds.
    view->refreshFromModel(false);
    return view;
}

ModifierView::~ModifierView() {
    // Labels and boxes go before the records their listeners read.
    clearPointLabels();
    for (auto* box : targetBoxes)
        box->removeListener(this);
}

void ModifierView::setCurveColours() {
    for (int k = 0; k < curveButtons.size(); ++k)
        curveButtons[k]->curveColour = ModifierMappingWindow::getCurveColour(k);
}

// Expects the three curves laid end to end, as the model delivers them. The first record added
// becomes the active one with curve 0 selected; later ones are added without a selection, so a
// single curve is active across the view.
void ModifierView::addModifier(const juce::Array<float>& curvePoints, const juce::String& type,
                               const juce::String& id) {
    ModifierMapping mapping;
    mapping.type = type;
    mapping.id = id;
    mapping.isSqueezeSwitch = type == "SqueezeSwitch";
    mapping.isExpressionPedal = type == "ExpressionPedal";
    mapping.setCurvesFrom(curvePoints);

    const bool first = mappings.isEmpty();
    if (first) {
        // Must be set before the add below, which stores a copy of the local record.
        mapping.curveSelected[0] = true;
        setMarkerPosition(model.getModifierPotPosition(id));
    }
    mappings.add(mapping);
    // Waits until the record is in the list, since the number of labels is taken from the active
    // curve found there.
    if (first)
        createPointLabels();

    if (curveEditor != nullptr)
        curveEditor->setVisible(targetsOffered);
    resized();
    repaint();
}

// Item ids encode the target: id 1 is "No selection" (target 0), and name k gets id k + 2 for
// target k + 1. Empty names get no item but still use up their number, so "Gain", "", "Tone" gives
// ids 2 and 4, which are targets 1 and 3.
void ModifierView::setParameterNames(const juce::StringArray& names) {
    targetsOffered =
        std::any_of(names.begin(), names.end(), [](const juce::String& each) { return each.isNotEmpty(); });
    // The list may hold a null curve editor, hence the test in the loop.
    for (auto* range :
         std::initializer_list<juce::Component*>{curveEditor.get(), rangeTitle.get(), minLabel.get(), maxLabel.get()})
        if (range != nullptr)
            range->setVisible(targetsOffered);
    for (auto* curveButton : curveButtons)
        curveButton->setVisible(targetsOffered);
    for (auto* label : pointValueLabels)
        label->setVisible(targetsOffered);
    for (auto* label : pointUnitLabels)
        label->setVisible(targetsOffered);
    noTargetsNote->setVisible(!targetsOffered);
    for (auto* box : targetBoxes) {
        box->setVisible(targetsOffered);
        // Quietly: a notification would read "nothing selected" as a target.
        box->clear(juce::dontSendNotification);
        box->addItem("No selection", 1);
        for (int k = 0; k < names.size(); ++k)
            if (names[k].isNotEmpty())
                box->addItem(names[k], k + 2);
    }
    // Gives the radio group its starting state without running the click handler.
    curveButtons[0]->setToggleState(true, juce::dontSendNotification);
}

// The panel bounds are taken from the controls' top left corners, so panelRight is the left edge
// of the rightmost control, and the control width is added when the boxes are placed. Without
// modifier buttons the earlier bounds stay in use.
void ModifierView::resized() {
    const int w = juce::jlimit(410, 720, getWidth());

    if (!modifierButtons.isEmpty()) {
        // Start values are inverted, the left at the full width and the right at 0, so that the
        // first control replaces them.
        panelLeft = getWidth();
        panelTop = getHeight();
        panelRight = 0;
        panelBottom = 0;
        const auto widen = [this](const juce::Component& c) {
            panelLeft = juce::jmin(panelLeft, c.getX());
            panelTop = juce::jmin(panelTop, c.getY());
            panelRight = juce::jmax(panelRight, c.getX());
            panelBottom = juce::jmax(panelBottom, c.getY());
        };
        for (auto* button : modifierButtons)
            widen(*button);
        for (auto* picture : fixedControlPictures)
            widen(*picture);
        controlWidth = modifierButtons[0]->getWidth();
        controlHeight = modifierButtons[0]->getHeight();
    }

    // With margin 15, the rightmost control at x 100 and controls 50 wide, the boxes start at 50 +
    // 60 + 100 = 210. In a view 600 wide they are 600 - 210 - 60 = 330 wide and end at 540, 15
    // short of the curve buttons at 555. Above 720 the boxes stop growing while the buttons follow
    // the right edge.
    const int left = controlWidth + 4 * margin + panelRight;
    const int boxWidth = w - left - 60;
    // Covers the rows of the three boxes: 3 * 44 - 10 = 122 high from 83 down to 205, where the
    // last box (83 + 88 + 34) ends. The width is held at 0 or more for narrow views.
    noTargetsNote->setBounds(left, 83, juce::jmax(0, getWidth() - margin - left), 3 * 44 - 10);
    for (int k = 0; k < targetBoxes.size(); ++k) {
        targetBoxes[k]->setBounds(left, 83 + 44 * k, boxWidth, 34);
        const auto& box = *targetBoxes[k];
        // Centres the button on its box: for the first, 83 + 34 - 17 - 15 = 85, so both have their
        // middle at 100.
        curveButtons[k]->setBounds(getWidth() - margin - 30, box.getY() + box.getHeight() - box.getHeight() / 2 - 15,
                                   30, 30);
    }

    const auto area = modifiergeometry::curveArea(getWidth(), getHeight(), margin);
    const auto window = area.window;
    if (curveEditor != nullptr)
        curveEditor->setBounds(window);

    mappingTitle->setBounds(margin, margin, 240, 25);
    rangeTitle->setBounds(margin, window.getY() - 25, 240, 25);
    // Clear of the last column's points, which sit in the corners at the ends of the range.
    const int labelRight = window.getRight() - 2 * ModifierMappingWindow::kPointInset - 4;
    maxLabel->setTopLeftPosition(labelRight - maxLabel->getWidth(), window.getY() + 1);
    minLabel->setTopLeftPosition(labelRight - minLabel->getWidth(), window.getBottom() - 21);

    const int n = pointValueLabels.size();
    const int rowY = area.labelTop;
    for (int i = 0; i < n; ++i) {
        const int x = modifiergeometry::pointLabelX(i, n, window.getWidth(), margin);
        auto& value = *pointValueLabels[i];
        value.setBounds(x, rowY, 60, 20);
        // The unit starts one text height below the value, not one label height, so that the pair
        // reads as two close lines.
        pointUnitLabels[i]->setBounds(x, value.getY() + static_cast<int>(value.getFont().getHeight()), 60, 20);
    }
}

// Makes one value and unit pair for each point of the active curve, or none below two points.
// Existing labels are not removed here, so a rebuild has to call clearPointLabels first. The two
// arrays grow together, which lets resized use one index for both.
void ModifierView::createPointLabels() {
    int record = -1;
    int curve = -1;
    findActiveCurve(record, curve);
    if (record < 0)
        return;
    const int n = mappings.getReference(record).curveValues[curve].size();
    if (n < 2)
        return;
    for (int i = 0; i < n; ++i) {
        const auto justification = i == 0       ? juce::Justification::centredLeft
                                   : i == n - 1 ? juce::Justification::centredRight
                                                : juce::Justification::centred;
        const auto make = [&]() {
            auto* label = new juce::Label();
            label->setFont(makeSansFont12());
            label->addListener(this);
            label->setJustificationType(justification);
            addChildComponent(label);
            label->setVisible(targetsOffered);
            return label;
        };
        auto* unit = pointUnitLabels.add(make());
        unit->setEditable(false);
        styleLabelEditor(*unit, palette::paleGrey);
        unit->setColour(juce::TextEditor::highlightColourId, juce::Colours::black);
        auto* value = pointValueLabels.add(make());
        // Editing starts on a double click, and losing the focus keeps the typed text instead of
        // discarding it.
        value->setEditable(false, true, false);
        styleLabelEditor(*value, juce::Colours::black);
    }
}

void ModifierView::clearPointLabels() {
    pointValueLabels.clear();
    pointUnitLabels.clear();
}

// Texts are shown only when their number equals the point count of the active curve; otherwise the
// captions are blanked. With no curve selected, curve 0 of record 0 supplies the count. The range
// ends are updated in either case.
void ModifierView::setCurvePointTexts(const juce::StringArray& texts, const juce::String& minText,
                                      const juce::String& maxText) {
    int record = 0;
    int curve = 0;
    findActiveCurve(record, curve);
    const int n = mappings.isEmpty() ? 0 : mappings.getReference(record).curveValues[curve].size();
    const int labels = juce::jmin(n, pointValueLabels.size());
    if (texts.isEmpty() || n != texts.size()) {
        for (int i = 0; i < labels; ++i) {
            pointValueLabels[i]->setText({}, juce::dontSendNotification);
            pointUnitLabels[i]->setText({}, juce::dontSendNotification);
        }
    } else if (n >= 2) {
        for (int i = 0; i < labels; ++i) {
            const auto parts = modifiergeometry::splitPointText(texts[i]);
            // Must stay quiet: a notification would reach labelTextChanged and write the displayed
            // text back to the model as if typed.
            pointValueLabels[i]->setText(parts.value, juce::dontSendNotification);
            pointUnitLabels[i]->setText(parts.unit, juce::dontSendNotification);
            pointValueLabels[i]->setColour(juce::Label::textColourId, palette::lightGrey);
            pointUnitLabels[i]->setColour(juce::Label::textColourId, palette::lightGrey);
        }
    }
    minLabel->setText(minText, juce::dontSendNotification);
    maxLabel->setText(maxText, juce::dontSendNotification);
    repaint();
}

// Updates all records with this id, unlike clearCurve and setLinearCurve, which change just the
// last one.
void ModifierView::setCurvePoints(const juce::String& id, const juce::Array<float>& values) {
    for (auto& mapping : mappings)
        if (mapping.id == id)
            mapping.setCurvesFrom(values);
    resized();
    repaint();
}

// Joins the curves in the same end to end order that setCurvesFrom takes. An index without a
// record gives an empty array.
juce::Array<float> ModifierView::getCurvePoints(int modifierIndex) const {
    juce::Array<float> joined;
    if (juce::isPositiveAndBelow(modifierIndex, mappings.size()))
        for (const auto& curve : mappings.getReference(modifierIndex).curveValues)
            joined.addArray(curve);
    return joined;
}

// Falls back to 0 when no button is on, whereas getSelectedModifierId gives an empty id in that
// case.
int ModifierView::getSelectedModifierIndex() const {
    for (int i = 0; i < modifierButtons.size(); ++i)
        if (modifierButtons[i]->getToggleState())
            return i;
    return 0;
}

// Button i stands for record i, so the two lists must keep the same order.
juce::String ModifierView::getSelectedModifierId() const {
    for (int i = 0; i < modifierButtons.size(); ++i)
        if (modifierButtons[i]->getToggleState())
            return juce::isPositiveAndBelow(i, mappings.size()) ? mappings.getReference(i).id : juce::String();
    return {};
}

// Reads the flags in the records, not the buttons. The answer differs from getSelectedModifierId
// between a click on a modifier button and the call to selectModifier that moves the flag.
juce::String ModifierView::getActiveModifierId() const {
    for (const auto& mapping : mappings)
        if (mapping.hasSelectedCurve())
            return mapping.id;
    return {};
}

// Searches by record, then by curve, and stops at the first flag set. Callers preset the outputs,
// to -1 to detect that nothing is selected or to 0 for a default.
void ModifierView::findActiveCurve(int& modifierIndex, int& curve) const {
    for (int m = 0; m < mappings.size(); ++m)
        for (int c = 0; c < ModifierMapping::kCurveCount; ++c)
            if (mappings.getReference(m).curveSelected[c]) {
                modifierIndex = m;
                curve = c;
                return;
            }
}

int ModifierView::getActiveCurve() const {
    int record = -1;
    int curve = -1;
    findActiveCurve(record, curve);
    return curve;
}

int ModifierView::getSelectedCurve() const {
    for (int k = 0; k < curveButtons.size(); ++k)
        if (curveButtons[k]->getToggleState())
            return k;
    return 0;
}

// Undoes the id shift of setParameterNames: id 1 gives target 0, and a box with nothing selected
// (id 0) gives -1.
int ModifierView::getSelectedTarget(int curve) const {
    return targetBoxes[curve]->getSelectedId() - 1;
}

// Moves the selection within the record that already has one and leaves the others alone; changing
// the modifier is the job of selectModifier.
void ModifierView::setActiveCurve(int curve) {
    for (auto& mapping : mappings)
        if (mapping.hasSelectedCurve())
            for (int c = 0; c < ModifierMapping::kCurveCount; ++c)
                mapping.curveSelected[c] = c == curve;
    repaint();
}

// Clears all flags before setting one, so that just one record is active. An index without a
// record appends a blank one and selects that. The labels are rebuilt because modifiers may differ
// in point count, and they start empty until the caller sets the texts.
void ModifierView::selectModifier(int modifierIndex) {
    for (auto& mapping : mappings)
        for (auto& selected : mapping.curveSelected)
            selected = false;
    if (!juce::isPositiveAndBelow(modifierIndex, mappings.size())) {
        mappings.add({});
        modifierIndex = mappings.size() - 1;
    }
    mappings.getReference(modifierIndex).curveSelected[0] = true;
    clearPointLabels();
    createPointLabels();
    resized();
    repaint();
}

// Quiet on purpose: a notification would run comboBoxChanged, which stores the target again and
// replaces the curve with a straight line or clears it.
void ModifierView::setSelectedTargets(int target0, int target1, int target2) {
    const int targets[] = {target0, target1, target2};
    for (int k = 0; k < targetBoxes.size(); ++k)
        targetBoxes[k]->setSelectedId(targets[k] + 1, juce::dontSendNotification);
}

void ModifierView::setMarkerPosition(float position) {
    if (curveEditor != nullptr)
        curveEditor->setPosition(position);
}

// With duplicate ids the last record wins. The pointer leads into the array, so it must not be
// kept across an add to mappings.
ModifierMapping* ModifierView::findLastMapping(const juce::String& id) {
    for (int m = mappings.size(); --m >= 0;)
        if (mappings.getReference(m).id == id)
            return &mappings.getReference(m);
    return nullptr;
}

void ModifierView::clearCurve(const juce::String& id, int curve) {
    auto* mapping = findLastMapping(id);
    if (mapping == nullptr || !juce::isPositiveAndBelow(curve, ModifierMapping::kCurveCount))
        return;
    // Curve values are fractions from 0 to 1, so -1 lies outside the range and marks a point as
    // unset. The number of points is kept.
    for (auto& value : mapping->curveValues[curve])
        value = -1.0f;
    invokeApplicationCommand(kModifierValuesHasChanged);
    repaint();
}

void ModifierView::setLinearCurve(const juce::String& id, int curve) {
    auto* mapping = findLastMapping(id);
    if (mapping == nullptr || !juce::isPositiveAndBelow(curve, ModifierMapping::kCurveCount))
        return;
    // The length comes from curve 0, so the curve ends up with as many points as that one. Five
    // points give 0, 0.25, 0.5, 0.75 and 1. With two or fewer, nothing is changed and no command
    // is sent.
    const int n = mapping->curveValues[0].size();
    if (n <= 2)
        return;
    auto& values = mapping->curveValues[curve];
    values.resize(n);
    for (int j = 0; j < n; ++j)
        values.set(j, static_cast<float>(j) / static_cast<float>(n - 1));
    invokeApplicationCommand(kModifierValuesHasChanged);
    repaint();
}

void ModifierView::showCurveTexts(const juce::String& id, int c) {
    setCurvePointTexts(model.getModifierCurvePointTexts(id, c), model.getModifierTargetMinimumText(id, c),
                       model.getModifierTargetMaximumText(id, c));
}

void ModifierView::showTargetsOf(const juce::String& id) {
    setSelectedTargets(model.getModifierTargetIndex(id, 0), model.getModifierTargetIndex(id, 1),
                       model.getModifierTargetIndex(id, 2));
}

// Works on the modifier whose button is on. Without reload the curve values in the records stay as
// they are.
void ModifierView::refreshFromModel(bool reload) {
    const auto id = getSelectedModifierId();
    showCurveTexts(id, getSelectedCurve());
    showTargetsOf(id);
    updateExpressionPedalImage();
    if (!reload)
        return;
    // The ids are copied out first, so the loop below does not walk the records that
    // setCurvePoints rewrites.
    juce::StringArray ids;
    for (const auto& mapping : mappings)
        ids.add(mapping.id);
    for (const auto& each : ids)
        setCurvePoints(each, model.getModifierCurvePoints(each));
}

void ModifierView::showPotentiometerPosition() {
    setMarkerPosition(model.getModifierPotPosition(getActiveModifierId()));
}

// The texts may be set before the curve is made active, because setCurvePointTexts takes just a
// point count from the records and the model gives each curve of a modifier the same number.
void ModifierView::onCurveSelectClicked() {
    const int c = getSelectedCurve();
    const auto id = getSelectedModifierId();
    showCurveTexts(id, c);
    showTargetsOf(id);
    setActiveCurve(c);
    setMarkerPosition(model.getModifierPotPosition(id));
    repaint();
}

void ModifierView::onModifierButtonClicked(const juce::Button& clicked) {
    if (!clicked.getToggleState())
        return;
    // Read before the switch: the buttons still show the previous modifier's curve, while
    // selectModifier makes curve 0 active.
    const int c = getSelectedCurve();
    const auto id = getSelectedModifierId();
    selectModifier(getSelectedModifierIndex());
    showCurveTexts(id, c);
    showTargetsOf(id);
    invokeApplicationCommand(kModifierValuesHasChanged);
    // JUCE delivers this click later through the message queue. It then turns on the first curve
    // button and runs onCurveSelectClicked, which replaces the texts shown above with those of
    // curve 0 and moves the marker to the new modifier's position.
    curveButtons[0]->triggerClick();
    repaint();
}

// Picking a target also selects its curve and discards the old points: a real target starts with a
// straight line, "No selection" with unset points. The third name, for example, has id 4 and is
// stored as target 3.
void ModifierView::comboBoxChanged(juce::ComboBox* box) {
    const int k = targetBoxes.indexOf(box);
    if (k < 0 || box->getSelectedId() == 0)
        return;
    // Quiet because the click handler would reload the boxes from the model, which still holds the
    // old target, and overwrite the choice before it is read below.
    curveButtons[k]->setToggleState(true, juce::dontSendNotification);
    const auto id = getActiveModifierId();
    const int target = box->getSelectedId() - 1;
    model.setModifierTargetParameter(id, k, target);
    if (target == 0)
        clearCurve(id, k);
    else
        setLinearCurve(id, k);
    // Read back after the model has the new target, since the captions and range ends depend on
    // it.
    const int c = getSelectedCurve();
    showCurveTexts(id, c);
    showTargetsOf(id);
    setActiveCurve(c);
    invokeApplicationCommand(kModifierControlledParameterHasChanged);
}

// Unit labels share this listener but are not in the value list, so they drop out here.
void ModifierView::labelTextChanged(juce::Label* label) {
    const int i = pointValueLabels.indexOf(label);
    if (i < 0)
        return;
    const auto id = getActiveModifierId();
    int record = -1;
    int curve = -1;
    findActiveCurve(record, curve);
    if (curve < 0)
        return;
    // The model turns the typed text into a value, and the stored fraction is then read back into
    // the record. Text that names no value leaves the model unchanged, so the read returns the
    // earlier fraction and the curve keeps its shape.
    model.setModifierRangeFromText(id, curve, i, label->getText());
    const float value = model.getModifierRangeValue(id, curve, i);
    for (auto& mapping : mappings)
        if (mapping.id == id && i < mapping.curveValues[curve].size()) {
            mapping.curveValues[curve].set(i, value);
            invokeApplicationCommand(kModifierValuesHasChanged);
        }
}

}  // namespace ui::editor
