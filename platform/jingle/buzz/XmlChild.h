#ifndef JINGLE_BUZZ_XMLCHILD_H_
#define JINGLE_BUZZ_XMLCHILD_H_

namespace buzz {

class XmlElement;
class XmlText;

// A node in an element's child list: an element or a run of text. Children
// are owned by their parent element; a child belongs to at most one parent.
class XmlChild {
 public:
  virtual ~XmlChild() = default;

  // The next sibling, or null at the end of the parent's list.
  XmlChild* NextChild() { return next_; }
  const XmlChild* NextChild() const { return next_; }

  virtual bool IsText() const = 0;
  XmlElement* AsElement();
  const XmlElement* AsElement() const;
  XmlText* AsText();
  const XmlText* AsText() const;

 protected:
  XmlChild() = default;
  XmlChild(const XmlChild&) : next_(nullptr) {}
  XmlChild& operator=(const XmlChild&) = delete;

 private:
  friend class XmlElement;
  XmlChild* next_ = nullptr;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLCHILD_H_
