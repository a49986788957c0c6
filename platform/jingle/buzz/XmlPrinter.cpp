/*
 * Prints an element tree recursively, adding namespace declarations the tree needs but does not
 * carry. PrintXml seeds a root Scope from the caller's context, and PrintElement gives each child
 * element a Scope chained to its parent's, so a declaration reaches descendants but not siblings.
 * PrintStartTag takes in the element's own declarations before it picks prefixes. Text and
 * attribute values pass through the escaping functions on their way to the output string.
 */
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmlPrinter_internal.h"

namespace buzz {
namespace internal {

namespace {

// XML 1.0 forbids these characters even as references, so the escapers drop them. The parameter is
// unsigned because UTF-8 bytes from 0x80 up could be negative as plain char and pass for controls.
bool IsForbiddenControl(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The namespaces and prefixes visible while printing one element. Scopes
// chain to the parent's, so lookups see the innermost binding first.
class Scope {
 public:
  explicit Scope(const Scope* parent) : parent_(parent) {
    // The default namespace is copied, so changing it here leaves the parent's alone; prefixes are
    // instead found by walking parent_.
    if (parent) default_ns_ = parent->default_ns_;
  }
  explicit Scope(const XmlPrintContext& context) : default_ns_(context.default_ns) {
    bindings_ = context.prefixes;
  }

  const std::string& default_ns() const { return default_ns_; }
  void set_default_ns(const std::string& ns) { default_ns_ = ns; }
  void Bind(const std::string& prefix, const std::string& ns) { bindings_.emplace_back(prefix, ns); }

  // The namespace bound to `prefix`, or null when unbound.
  const std::string* NamespaceOf(const std::string& prefix) const {
    for (const Scope* scope = this; scope; scope = scope->parent_) {
      for (auto it = scope->bindings_.rbegin(); it != scope->bindings_.rend(); ++it) {
        if (it->first == prefix) return &it->second;
      }
    }
    return nullptr;
  }

  // A prefix currently bound to `ns` (not shadowed), or null.
  const std::string* PrefixOf(const std::string& ns) const {
    for (const Scope* scope = this; scope; scope = scope->parent_) {
      for (auto it = scope->bindings_.rbegin(); it != scope->bindings_.rend(); ++it) {
        // Compares addresses, not text, to check that the prefix still resolves to this very
        // binding. If an outer scope binds p to A and an inner one rebinds p to B, a search for A
        // meets the outer p but skips it, since NamespaceOf(p) now gives the inner entry.
        if (it->second == ns && NamespaceOf(it->first) == &it->second) return &it->first;
      }
    }
    return nullptr;
  }

  // Binds a fresh prefix to `ns`, records it in `declarations`, returns it.
  std::string BindGenerated(const std::string& ns, std::string* declarations) {
    std::string prefix;
    // Tries n0, n1 and so on until one is unbound in the whole chain, so a generated prefix never
    // shadows a binding in scope.
    for (int n = 0;; ++n) {
      prefix = "n" + std::to_string(n);
      if (!NamespaceOf(prefix)) break;
    }
    Bind(prefix, ns);
    declarations->append(" xmlns:").append(prefix).append("=\"");
    AppendEscapedAttr(ns, declarations);
    declarations->append("\"");
    return prefix;
  }

 private:
  const Scope* parent_ = nullptr;
  std::string default_ns_;
  std::vector<std::pair<std::string, std::string>> bindings_;
};

// Writes the start tag's name and attributes; the caller closes the tag.
void PrintStartTag(const XmlElement& element, Scope* scope, std::string* tag_name,
                   std::string* out) {
  bool explicit_default = false;
  // All declarations are read first, because the element's own name and any attribute may use a
  // prefix declared later in the list.
  for (const auto& [name, value] : element.Attributes()) {
    if (name == QN_XMLNS) {
      scope->set_default_ns(value);
      explicit_default = true;
    } else if (name.Namespace() == NS_XMLNS) {
      scope->Bind(name.LocalPart(), value);
    }
  }
  std::string added;  // declarations the element needs but does not carry
  const std::string& ns = element.Name().Namespace();
  std::string prefix;
  if (ns != scope->default_ns()) {
    const std::string* bound = ns.empty() ? nullptr : scope->PrefixOf(ns);
    if (bound) {
      prefix = *bound;
    } else if (!explicit_default) {
      // An element in A under default B, with no prefix for A, gets xmlns="A", which its children
      // inherit. For an element without a namespace this writes xmlns="", which cancels the
      // inherited default.
      scope->set_default_ns(ns);
      added.append(" xmlns=\"");
      AppendEscapedAttr(ns, &added);
      added.append("\"");
    } else if (!ns.empty()) {
      // The element already carries its own xmlns, and a second would be a duplicate attribute, so
      // its name takes a generated prefix.
      prefix = scope->BindGenerated(ns, &added);
    }
  }
  *tag_name = prefix.empty() ? element.Name().LocalPart()
                             : prefix + ":" + element.Name().LocalPart();
  out->append("<").append(*tag_name);
  for (const auto& [name, value] : element.Attributes()) {
    out->append(" ");
    if (name == QN_XMLNS) {
      out->append("xmlns");
    } else if (name.Namespace() == NS_XMLNS) {
      out->append("xmlns:").append(name.LocalPart());
    } else if (name.Namespace().empty()) {
      out->append(name.LocalPart());
    } else if (name.Namespace() == NS_XML) {
      // The xml prefix is predeclared by the namespace standard and needs no declaration.
      out->append("xml:").append(name.LocalPart());
    } else {
      // A default namespace does not apply to attributes, so a prefix is needed even when the
      // attribute's namespace is the current default.
      const std::string* bound = scope->PrefixOf(name.Namespace());
      // A new declaration goes to `added`, since `out` is already in the middle of this attribute.
      std::string attr_prefix = bound ? *bound : scope->BindGenerated(name.Namespace(), &added);
      out->append(attr_prefix).append(":").append(name.LocalPart());
    }
    out->append("=\"");
    AppendEscapedAttr(value, out);
    out->append("\"");
  }
  // Written last because the attribute loop may still have added declarations; their order within
  // a tag has no meaning.
  out->append(added);
}

void PrintElement(const XmlElement& element, Scope* scope, std::string* out) {
  std::string tag_name;
  PrintStartTag(element, scope, &tag_name, out);
  if (!element.FirstChild()) {
    out->append("/>");
    return;
  }
  out->append(">");
  for (const XmlChild* child = element.FirstChild(); child; child = child->NextChild()) {
    if (child->IsText()) {
      AppendEscapedText(child->AsText()->Text(), out);
    } else {
      // A fresh scope per child keeps one sibling's declarations from leaking into the next.
      Scope child_scope(scope);
      PrintElement(*child->AsElement(), &child_scope, out);
    }
  }
  out->append("</").append(tag_name).append(">");
}

}  // namespace

void AppendEscapedText(std::string_view text, std::string* out) {
  for (char c : text) {
    switch (c) {
      case '&': out->append("&amp;"); break;
      case '<': out->append("&lt;"); break;
      // Escaping every '>' also keeps the sequence "]]>", which XML bars from text, out of the
      // output.
      case '>': out->append("&gt;"); break;
      default:
        if (!IsForbiddenControl(static_cast<unsigned char>(c))) out->push_back(c);
    }
  }
}

void AppendEscapedAttr(std::string_view value, std::string* out) {
  for (char c : value) {
    switch (c) {
      case '&': out->append("&amp;"); break;
      case '<': out->append("&lt;"); break;
      case '>': out->append("&gt;"); break;
      case '"': out->append("&quot;"); break;
      // Parsers turn a literal tab or line break in an attribute value into a space; character
      // references preserve them.
      case '\t': out->append("&#9;"); break;
      case '\n': out->append("&#10;"); break;
      case '\r': out->append("&#13;"); break;
      default:
        if (!IsForbiddenControl(static_cast<unsigned char>(c))) out->push_back(c);
    }
  }
}

void PrintXml(const XmlElement& element, const XmlPrintContext& context, std::string* out) {
  Scope root(context);
  // The element gets its own scope below the context's, so a namespace the context already
  // supplies is not declared again.
  Scope scope(&root);
  PrintElement(element, &scope, out);
}

}  // namespace internal
}  // namespace buzz
