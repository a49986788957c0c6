/*
 * Keeps an element's children as a singly linked list between first_child_ and last_child_, beside
 * a flat vector of attributes. Nodes enter through the header's AppendChild and leave through
 * RemoveChild or ClearChildren, which keep both ends in step: both are null, or last_child_ is the
 * final node. Lookups scan from the front, so the first match wins, and the non-const ones forward
 * to their const twins. Text lookups return references, so a miss yields one shared empty string.
 */
#include "jingle/buzz/XmlElement.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlPrinter_internal.h"

namespace buzz {

namespace {
const std::string& EmptyText() {
  // Allocated once and not deleted, so references handed out stay valid even while other statics
  // are being destroyed at exit.
  static const std::string* const kEmpty = new std::string();
  return *kEmpty;
}
}  // namespace

XmlElement* XmlChild::AsElement() {
  // IsText() takes the place of a dynamic_cast: the static_cast holds only while a node that
  // denies being text is an XmlElement.
  return IsText() ? nullptr : static_cast<XmlElement*>(this);
}
const XmlElement* XmlChild::AsElement() const {
  return IsText() ? nullptr : static_cast<const XmlElement*>(this);
}
XmlText* XmlChild::AsText() {
  return IsText() ? static_cast<XmlText*>(this) : nullptr;
}
const XmlText* XmlChild::AsText() const {
  return IsText() ? static_cast<const XmlText*>(this) : nullptr;
}

void XmlElement::DeclareDefaultNamespace() {
  // Appends without looking for an earlier xmlns, which is enough in the constructors, where
  // attributes_ is still empty.
  attributes_.emplace_back(QN_XMLNS, name_.Namespace());
}

XmlElement::XmlElement(const XmlElement& other)
    : XmlChild(other), name_(other.name_), attributes_(other.attributes_) {
  // Siblings are copied in a loop, but each nested element re-enters this constructor, so stack
  // use grows with the depth of the tree.
  for (const XmlChild* child = other.first_child_; child; child = child->next_) {
    if (child->IsText()) {
      AppendChild(new XmlText(*child->AsText()));
    } else {
      AppendChild(new XmlElement(*child->AsElement()));
    }
  }
}

XmlElement::~XmlElement() { ClearChildren(); }

const std::string& XmlElement::Attr(const QName& name) const {
  for (const Attribute& attribute : attributes_) {
    if (attribute.first == name) return attribute.second;
  }
  // An absent attribute and one set to "" look the same here; HasAttr tells them apart.
  return EmptyText();
}

bool XmlElement::HasAttr(const QName& name) const {
  for (const Attribute& attribute : attributes_) {
    if (attribute.first == name) return true;
  }
  return false;
}

void XmlElement::SetAttr(const QName& name, std::string value) {
  for (Attribute& attribute : attributes_) {
    if (attribute.first == name) {
      // Replacing in place keeps the attribute's position, and so its place in the printed tag.
      attribute.second = std::move(value);
      return;
    }
  }
  attributes_.emplace_back(name, std::move(value));
}

void XmlElement::ClearAttr(const QName& name) {
  for (auto it = attributes_.begin(); it != attributes_.end(); ++it) {
    if (it->first == name) {
      attributes_.erase(it);
      // erase() invalidates `it`, so the loop must not go on.
      return;
    }
  }
}

XmlElement* XmlElement::FirstElement() {
  return const_cast<XmlElement*>(static_cast<const XmlElement*>(this)->FirstElement());
}

const XmlElement* XmlElement::FirstElement() const {
  for (const XmlChild* child = first_child_; child; child = child->next_) {
    if (!child->IsText()) return static_cast<const XmlElement*>(child);
  }
  return nullptr;
}

XmlElement* XmlElement::NextElement() {
  return const_cast<XmlElement*>(static_cast<const XmlElement*>(this)->NextElement());
}

const XmlElement* XmlElement::NextElement() const {
  for (const XmlChild* sibling = NextChild(); sibling; sibling = sibling->NextChild()) {
    if (!sibling->IsText()) return static_cast<const XmlElement*>(sibling);
  }
  return nullptr;
}

XmlElement* XmlElement::FirstNamed(const QName& name) {
  return const_cast<XmlElement*>(static_cast<const XmlElement*>(this)->FirstNamed(name));
}

const XmlElement* XmlElement::FirstNamed(const QName& name) const {
  return NamedFrom(first_child_, name);
}

XmlElement* XmlElement::NextNamed(const QName& name) {
  return const_cast<XmlElement*>(static_cast<const XmlElement*>(this)->NextNamed(name));
}

const XmlElement* XmlElement::NextNamed(const QName& name) const {
  // Starts after this element, so feeding each result of FirstNamed back into NextNamed visits all
  // children of that name in order.
  return NamedFrom(NextChild(), name);
}

const XmlElement* XmlElement::NamedFrom(const XmlChild* child, const QName& name) {
  // One walk over the siblings: every push listener asks this of each
  // stanza it is offered.
  for (; child; child = child->next_) {
    if (!child->IsText() && static_cast<const XmlElement*>(child)->name_ == name) {
      return static_cast<const XmlElement*>(child);
    }
  }
  return nullptr;
}

XmlElement* XmlElement::AddElement(XmlElement* child) {
  return AddElement(std::unique_ptr<XmlElement>(child));
}

std::unique_ptr<XmlChild> XmlElement::RemoveChild(XmlChild* child) {
  // The list has no back links, so the walk remembers the predecessor. With children A, B, C,
  // removing C sets B's next_ to null and last_child_ to B; removing an only child leaves both
  // ends null.
  XmlChild* previous = nullptr;
  for (XmlChild* current = first_child_; current; current = current->next_) {
    if (current != child) {
      previous = current;
      continue;
    }
    if (previous) {
      previous->next_ = current->next_;
    } else {
      first_child_ = current->next_;
    }
    if (last_child_ == current) last_child_ = previous;
    // Cut the link, or the detached node would still lead into this element's list.
    current->next_ = nullptr;
    return std::unique_ptr<XmlChild>(current);
  }
  return nullptr;
}

void XmlElement::ClearChildren() {
  XmlChild* child = first_child_;
  first_child_ = last_child_ = nullptr;
  while (child) {
    // Read before the delete, as next_ lies inside the node being freed.
    XmlChild* next = child->next_;
    // By the concrete type: no virtual call per node.
    if (child->IsText()) {
      delete static_cast<XmlText*>(child);
    } else {
      delete static_cast<XmlElement*>(child);
    }
    child = next;
  }
}

const std::string& XmlElement::BodyText() const {
  // Equal non-null ends mean exactly one child: <a>hi</a> gives "hi", <a>hi<b/></a> gives the
  // empty text.
  if (first_child_ && first_child_ == last_child_ && first_child_->IsText()) {
    return first_child_->AsText()->Text();
  }
  return EmptyText();
}

void XmlElement::SetBodyText(std::string_view text) {
  ClearChildren();
  AddText(text);
}

const std::string& XmlElement::TextNamed(const QName& name) const {
  const XmlElement* child = FirstNamed(name);
  // A missing child and a child without plain body text give the same empty result.
  return child ? child->BodyText() : EmptyText();
}

std::string XmlElement::Str() const {
  std::string out;
  internal::PrintXml(*this, internal::XmlPrintContext(), &out);
  return out;
}

}  // namespace buzz
