// What the section tabs ask of the edit view whose sections they switch.
#pragma once

class SectionTabClient {
public:
    virtual ~SectionTabClient() = default;

    // The section the view's caret is in.
    virtual int CurrentSectionIndex() const = 0;
    // True once the view has its spacing unit; before that a tab does not switch sections.
    virtual bool IsLaidOut() const = 0;
    // Makes the section current in the view; false when nothing changed.
    virtual bool GoToSection(int section, int repaginate, int scrollIntoView) = 0;
    // While set the view paints nothing (a tab click is being handled).
    virtual void SetTabsRebuilding(bool rebuilding) = 0;
};
