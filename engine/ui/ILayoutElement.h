#pragma once
// The layout interfaces: what a component reports about its size (ILayoutElement), what drives
// sizes and positions (ILayoutController, with ILayoutSelfController for a rect that sizes itself
// and ILayoutGroup for one that places its children), and ILayoutIgnorer for a child a group
// skips. Kept together because each is a few pure virtual functions.
namespace eng {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Children are asked before their parents, widths before heights.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Negative means "no opinion".
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Parents are set before their children, widths before heights.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace eng
