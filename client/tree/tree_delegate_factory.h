#pragma once

class ParentDelegate;
class QObject;

// Creates the row painter of a tree by its delegate type: 0 and 4 the resource tree's own
// painter; 1 and 2 the painters of the playback page's record and tag trees, which the
// playback page registers. A type without a registered painter paints as type 0.
namespace TreeDelegateFactory {

using Creator = ParentDelegate* (*)(bool checkable, bool horizontalScroll, QObject* parent);

// Returns true so that a registration can initialise a static constant.
bool Register(int delegateType, Creator creator);
ParentDelegate* Create(int delegateType, bool checkable, bool horizontalScroll, bool showLines,
                       bool alwaysShowButtons, QObject* parent);

} // namespace TreeDelegateFactory
