#ifndef JINGLE_BUZZ_XMLELEMENT_H_
#define JINGLE_BUZZ_XMLELEMENT_H_

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlChild.h"
#include "jingle/buzz/XmlText.h"

namespace buzz {

namespace internal {
class XmlBuildAccess;
}  // namespace internal

// An XML element: a qualified name, attributes in insertion order and an
// ordered list of children (elements and text runs).
//
// Ownership: the element owns its children; pointers returned by the lookups
// borrow and stay valid until the child is removed or the element destroyed.
// Not thread-safe; an element is used by one thread at a time.
//
// Namespace declarations are kept as attributes: `xmlns` (QN_XMLNS) for a
// default namespace and {NS_XMLNS, prefix} for a prefix. The parser records
// the declarations it reads; the printer writes them back and adds the ones
// an element needs but lacks, so a child in another namespace than its
// parent's default gets its own xmlns.
class XmlElement final : public XmlChild {
 public:
  using Attribute = std::pair<QName, std::string>;
  // In insertion order; the array lives in the node pool (XmlChild.h).
  using AttributeList = std::vector<Attribute, XmlNodeAllocator<Attribute>>;

  // With `use_default_ns` the element carries an explicit declaration of its
  // namespace as default namespace (xmlns="..."), printed even where the
  // namespace is already in scope.
  explicit XmlElement(const QName& name, bool use_default_ns = false)
      : XmlChild(false), name_(name) {
    if (use_default_ns) DeclareDefaultNamespace();
  }
  explicit XmlElement(QName&& name, bool use_default_ns = false)
      : XmlChild(false), name_(std::move(name)) {
    if (use_default_ns) DeclareDefaultNamespace();
  }
  // Deep copy: attributes and the whole subtree.
  XmlElement(const XmlElement& other);
  XmlElement& operator=(const XmlElement&) = delete;
  ~XmlElement() override;

  const QName& Name() const { return name_; }
  void SetName(const QName& name) { name_ = name; }

  // --- Attributes ----------------------------------------------------------
  // Each look-up is linear in the number of attributes. Parsed elements are
  // built without look-ups (the parser refuses duplicate attributes), so
  // building one costs time linear in its attributes.
  // The attribute's value, or an empty text when absent.
  const std::string& Attr(const QName& name) const;
  bool HasAttr(const QName& name) const;
  // Replaces the value when present, else appends the attribute.
  void SetAttr(const QName& name, std::string value);
  void ClearAttr(const QName& name);
  const AttributeList& Attributes() const { return attributes_; }

  // --- Children ------------------------------------------------------------
  XmlChild* FirstChild() { return first_child_; }
  const XmlChild* FirstChild() const { return first_child_; }
  XmlElement* FirstElement();
  const XmlElement* FirstElement() const;
  // The next sibling that is an element; null at the end.
  XmlElement* NextElement();
  const XmlElement* NextElement() const;
  // The first child element with that name, or null.
  XmlElement* FirstNamed(const QName& name);
  const XmlElement* FirstNamed(const QName& name) const;
  // The next sibling element with that name, or null.
  XmlElement* NextNamed(const QName& name);
  const XmlElement* NextNamed(const QName& name) const;

  // Appends a child element, taking ownership; returns it (borrowed).
  XmlElement* AddElement(std::unique_ptr<XmlElement> child) {
    XmlElement* added = child.release();
    if (added) AppendChild(added);
    return added;
  }
  // Takes ownership of `child` (allocated with new); null is ignored.
  XmlElement* AddElement(XmlElement* child);
  // Appends text; it joins the last child when that is already text, so
  // adjacent runs never form two text nodes.
  void AddText(std::string_view text) {
    if (text.empty()) return;
    if (last_child_ && last_child_->IsText()) {
      static_cast<XmlText*>(last_child_)->AddText(text);
      return;
    }
    AppendChild(new XmlText(text));
  }
  // Detaches `child` and hands it back; null when it is not a child here.
  std::unique_ptr<XmlChild> RemoveChild(XmlChild* child);
  void ClearChildren();

  // The text when the only child is one text node; otherwise empty (no
  // children, element children, or mixed content).
  const std::string& BodyText() const;
  // Replaces every child by one text node (none for empty text).
  void SetBodyText(std::string_view text);
  // BodyText() of the first child element with that name, or empty.
  const std::string& TextNamed(const QName& name) const;

  // Prints the subtree as XML, escaping text and attribute values. The root
  // declares its namespace; see the class comment for the children.
  std::string Str() const;

  // Parses one complete element (a document holding exactly one root);
  // null for malformed input. Never throws.
  static std::unique_ptr<XmlElement> ForStr(std::string_view text);

 private:
  friend class internal::XmlBuildAccess;
  // Inline: the parser appends every node it builds through here.
  void AppendChild(XmlChild* child) {
    child->next_ = nullptr;
    if (last_child_) {
      last_child_->next_ = child;
    } else {
      first_child_ = child;
    }
    last_child_ = child;
  }
  void DeclareDefaultNamespace();
  // The first element named `name` from `child` on among its siblings.
  static const XmlElement* NamedFrom(const XmlChild* child, const QName& name);

  QName name_;
  AttributeList attributes_;
  XmlChild* first_child_ = nullptr;
  XmlChild* last_child_ = nullptr;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLELEMENT_H_
