#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {
namespace {

const QName kQuery("rummy:iq:broadcast:turn", "query");
const QName kCard("rummy:iq:broadcast:turn", "card");

TEST(QNameTest, MergedAndOrder) {
  EXPECT_EQ(QName("a:b", "c").Merged(), "a:b:c");
  EXPECT_EQ(QName("", "c").Merged(), "c");
  EXPECT_EQ(QName("x", "a"), QName("x", "a"));
  EXPECT_NE(QName("x", "a"), QName("y", "a"));
  EXPECT_LT(QName("a", "z"), QName("b", "a"));
  EXPECT_EQ(QN_IQ.Namespace(), NS_CLIENT);
}

// Names are interned: equal texts give one entry, wherever they were built,
// also on several threads at once.
TEST(QNameTest, EqualTextsAreOneNameAcrossThreads) {
  EXPECT_EQ(QName(std::string(NS_CLIENT), std::string("iq")), QN_IQ);
  EXPECT_EQ(&QName(NS_CLIENT, "iq").Namespace(), &QN_IQ.Namespace());  // shared, not copied
  std::vector<std::thread> threads;
  std::vector<std::vector<QName>> built(4);
  for (auto& names : built) {
    threads.emplace_back([&names] {
      for (int i = 0; i < 500; ++i) names.emplace_back("urn:threads", "n" + std::to_string(i));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < 500; ++i) {
    for (const auto& names : built) {
      EXPECT_EQ(names[i], built[0][i]);
      EXPECT_EQ(&names[i].LocalPart(), &built[0][i].LocalPart());
    }
  }
}

// Past the interned table (hostile input can fill it), names still compare
// by their texts, order as before, and outlive the name they were copied from.
// The table is the process's and stays full, so it is filled in a child
// process: the tests after this one still intern their names.
void FillTheTableAndCompareNamesPastIt() {
  std::vector<QName> filler;
  for (int i = 0; i < 5000; ++i) filler.emplace_back("urn:fill", "f" + std::to_string(i));
  QName copy;
  {
    const QName late("urn:late", "x");
    copy = late;
    EXPECT_EQ(late, QName("urn:late", "x"));
    EXPECT_NE(late, QName("urn:late", "y"));
    EXPECT_LT(QName("urn:late", "a"), late);
  }
  EXPECT_EQ(copy.Merged(), "urn:late:x");
  EXPECT_EQ(copy, QName("urn:late", "x"));
  EXPECT_EQ(QName(NS_CLIENT, "iq"), QN_IQ);  // interned names are unchanged
  EXPECT_EQ(filler[4999], QName("urn:fill", "f4999"));
  EXPECT_EQ(filler[4999].Compare(QName("urn:fill", "f4999")), 0);
}

TEST(QNameDeathTest, NamesPastTheTableStillCompareByText) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FillTheTableAndCompareNamesPastIt();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// What another player can send: messages whose elements each carry a new
// namespace of up to 60 KiB, then many short new names. The table keeps no
// more than its byte budget; the names past it still work.
void FloodTheTableFromOutside() {
  const size_t before = QName::InternedBytes();
  EXPECT_LE(before, QName::kInternedBytesBudget);
  std::vector<std::unique_ptr<XmlElement>> kept;
  for (int i = 0; i < 300; ++i) {
    const std::string ns = "urn:" + std::to_string(i) + ":" + std::string(60 << 10, 'n');
    auto message = XmlElement::ForStr("<message xmlns='" + ns + "'><body>x</body></message>");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Name(), QName(ns, "message"));
    if (i % 100 == 0) kept.push_back(std::move(message));
  }
  for (int i = 0; i < 20000; ++i) {
    auto element = XmlElement::ForStr("<n" + std::to_string(i) + " xmlns='urn:short'/>");
    ASSERT_TRUE(element);
  }
  EXPECT_LE(QName::InternedBytes(), QName::kInternedBytesBudget);
  EXPECT_EQ(kept[2]->Name().Namespace(), "urn:200:" + std::string(60 << 10, 'n'));
  EXPECT_EQ(kept[2]->FirstElement()->Name().LocalPart(), "body");
  EXPECT_EQ(QName("urn:short", "n19999"), QName("urn:short", "n19999"));
  EXPECT_EQ(QName(NS_CLIENT, "iq"), QN_IQ);
}

TEST(QNameDeathTest, OutsideTextCannotGrowTheTablePastItsBudget) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FloodTheTableFromOutside();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Nodes take their memory from a per-thread pool; one made on a thread and
// freed on another is fine.
// Names built in the namespace of another share its text: a thousand names
// in a 64,000-byte namespace hold one copy of it, counted outside the table
// until the last of them goes.
TEST(QNameTest, NamesInAnotherNamesNamespaceShareItsText) {
  const std::string ns(64000, 'n');
  const size_t before = QName::CountedBytes();
  {
    const QName in_ns(ns, "");
    std::vector<QName> names;
    for (int i = 0; i < 1000; ++i) names.emplace_back(in_ns, "e" + std::to_string(i));
    EXPECT_EQ(names[999], QName(ns, "e999"));
    EXPECT_NE(names[998], names[999]);
    EXPECT_EQ(names[999].Namespace().data(), in_ns.Namespace().data());
    EXPECT_EQ(names[999].Compare(QName(ns, "e999")), 0);
    EXPECT_LT(names[998].Compare(names[999]), 0);
    // One namespace copy and small entries, not a thousand copies.
    EXPECT_GT(QName::CountedBytes() - before, ns.size());
    EXPECT_LT(QName::CountedBytes() - before, ns.size() + 1000 * 200);
  }
  EXPECT_EQ(QName::CountedBytes(), before);
  // In a namespace the table holds, the name is the interned one.
  EXPECT_EQ(QName(QN_IQ, "query"), QName(NS_CLIENT, "query"));
  EXPECT_EQ(QName(QN_IQ, "iq"), QN_IQ);
}

TEST(XmlElementTest, ElementsMayBeFreedOnAnotherThread) {
  std::vector<std::unique_ptr<XmlElement>> made;
  std::thread maker([&made] {
    for (int i = 0; i < 3000; ++i) {
      auto element = std::make_unique<XmlElement>(QN_MESSAGE);
      element->AddText("text " + std::to_string(i));
      made.push_back(std::move(element));
    }
  });
  maker.join();
  std::thread freer([&made] { made.clear(); });
  freer.join();
  auto again = XmlElement::ForStr("<a><b>t</b></a>");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->TextNamed(QName("", "b")), "t");
}

// Names a parser reads are the interned entries: the same texts parsed by
// parsers on two threads, and built by hand, are one entry.
TEST(QNameTest, ParsedNamesAreTheInternedEntriesOnEveryThread) {
  const std::string text = "<iq xmlns='jabber:client' type='set'><query xmlns='urn:parsed:x'/></iq>";
  std::unique_ptr<XmlElement> parsed[2];
  std::thread first([&] { parsed[0] = XmlElement::ForStr(text); });
  std::thread second([&] { parsed[1] = XmlElement::ForStr(text); });
  first.join();
  second.join();
  const QName query("urn:parsed:x", "query");
  for (const auto& iq : parsed) {
    ASSERT_TRUE(iq);
    EXPECT_EQ(&iq->Name().LocalPart(), &QN_IQ.LocalPart());
    ASSERT_TRUE(iq->FirstNamed(query));
    EXPECT_EQ(&iq->FirstNamed(query)->Name().Namespace(), &query.Namespace());
    EXPECT_EQ(iq->Attr(QN_TYPE), "set");
  }
  EXPECT_EQ(parsed[0]->FirstElement()->Name(), parsed[1]->FirstElement()->Name());
}

// An element's attributes live in the node pool; arrays of every size (the
// pooled ones and the larger ones from the heap) keep their values through
// growth, copies, and being freed on another thread than the one that made them.
TEST(XmlElementTest, AttributeArraysOfEverySizeSurviveGrowthCopiesAndThreads) {
  const int counts[] = {1, 2, 3, 6, 7, 12, 40};
  std::vector<std::unique_ptr<XmlElement>> made;
  std::thread maker([&] {
    for (int count : counts) {
      auto element = std::make_unique<XmlElement>(QN_IQ);
      for (int i = 0; i < count; ++i) {
        element->SetAttr(QName("urn:attrs", "a" + std::to_string(i)), "value number " + std::to_string(i));
      }
      made.push_back(std::make_unique<XmlElement>(*element));  // the copy outlives its original
    }
  });
  maker.join();
  for (size_t row = 0; row < made.size(); ++row) {
    ASSERT_EQ(made[row]->Attributes().size(), static_cast<size_t>(counts[row]));
    for (int i = 0; i < counts[row]; ++i) {
      EXPECT_EQ(made[row]->Attr(QName("urn:attrs", "a" + std::to_string(i))), "value number " + std::to_string(i))
          << counts[row];
    }
  }
  std::thread freer([&made] { made.clear(); });
  freer.join();
  XmlElement again(QN_IQ);
  again.SetAttr(QN_TYPE, "get");
  EXPECT_EQ(again.Attr(QN_TYPE), "get");
}

TEST(XmlElementTest, AttributesKeepOrderAndReplace) {
  XmlElement iq(QN_IQ);
  iq.SetAttr(QN_TYPE, "set");
  iq.SetAttr(QN_ID, "1");
  iq.SetAttr(QN_TYPE, "get");
  EXPECT_EQ(iq.Attr(QN_TYPE), "get");
  ASSERT_EQ(iq.Attributes().size(), 2u);
  EXPECT_EQ(iq.Attributes()[0].first, QN_TYPE);
  EXPECT_TRUE(iq.HasAttr(QN_ID));
  iq.ClearAttr(QN_ID);
  EXPECT_FALSE(iq.HasAttr(QN_ID));
  EXPECT_EQ(iq.Attr(QN_ID), "");
  EXPECT_EQ(iq.Attr(QName("other", "type")), "");  // namespace matters
}

// BodyText is the text only when the single child is one text node.
TEST(XmlElementTest, BodyTextRules) {
  struct Case {
    const char* xml;
    const char* body;
  } cases[] = {
      {"<a>hello</a>", "hello"},
      {"<a>x &amp; y</a>", "x & y"},
      {"<a>one<![CDATA[<two>]]>three</a>", "one<two>three"},  // runs join
      {"<a/>", ""},
      {"<a><b>t</b></a>", ""},
      {"<a>t<b/></a>", ""},
      {"<a><b/>t</a>", ""},
  };
  for (const Case& c : cases) {
    auto element = XmlElement::ForStr(c.xml);
    ASSERT_TRUE(element) << c.xml;
    EXPECT_EQ(element->BodyText(), c.body) << c.xml;
  }
}

TEST(XmlElementTest, AddTextJoinsAdjacentRuns) {
  XmlElement a(QName("", "a"));
  a.AddText("ab");
  a.AddText("cd");
  EXPECT_EQ(a.BodyText(), "abcd");
  a.AddElement(new XmlElement(QName("", "b")));
  a.AddText("e");
  EXPECT_EQ(a.BodyText(), "");
  a.SetBodyText("only");
  EXPECT_EQ(a.BodyText(), "only");
  a.SetBodyText("");
  EXPECT_EQ(a.FirstChild(), nullptr);
}

TEST(XmlElementTest, LookupsByQName) {
  auto query = XmlElement::ForStr(
      "<query xmlns='rummy:iq:broadcast:turn'><card>1</card><x xmlns='other'>no</x>"
      "<card>2</card><card>3</card></query>");
  ASSERT_TRUE(query);
  std::string cards;
  for (const XmlElement* card = query->FirstNamed(kCard); card; card = card->NextNamed(kCard)) {
    cards += card->BodyText();
  }
  EXPECT_EQ(cards, "123");
  EXPECT_EQ(query->TextNamed(kCard), "1");
  EXPECT_EQ(query->TextNamed(QName("other", "x")), "no");
  EXPECT_EQ(query->TextNamed(QName("rummy:iq:broadcast:turn", "x")), "");
  int elements = 0;
  for (const XmlElement* e = query->FirstElement(); e; e = e->NextElement()) ++elements;
  EXPECT_EQ(elements, 4);
}

TEST(XmlElementTest, RemoveChildAndCopyAreDeep) {
  XmlElement query(kQuery, true);
  XmlElement* first = query.AddElement(std::make_unique<XmlElement>(kCard));
  first->SetBodyText("7");
  query.AddElement(std::make_unique<XmlElement>(kCard))->SetBodyText("8");

  XmlElement copy(query);
  first->SetBodyText("changed");
  EXPECT_EQ(copy.TextNamed(kCard), "7");

  std::unique_ptr<XmlChild> removed = query.RemoveChild(first);
  ASSERT_TRUE(removed);
  EXPECT_EQ(query.TextNamed(kCard), "8");
  EXPECT_EQ(query.RemoveChild(first), nullptr);  // no longer a child
  query.AddText("tail");                         // the list end stayed right
  EXPECT_EQ(query.Str(), "<query xmlns=\"rummy:iq:broadcast:turn\"><card>8</card>tail</query>");
}

TEST(XmlElementTest, PrintingEscapes) {
  XmlElement message(QN_MESSAGE);
  message.SetAttr(QN_TO, "a\"b<c>&\n");
  message.AddElement(new XmlElement(QN_BODY))->SetBodyText("1 < 2 & 3 > 2 \x01ok");
  EXPECT_EQ(message.Str(),
            "<message to=\"a&quot;b&lt;c&gt;&amp;&#10;\" xmlns=\"jabber:client\">"
            "<body>1 &lt; 2 &amp; 3 &gt; 2 ok</body></message>");
}

// Children in another namespace get their own xmlns; an explicit default
// declaration is printed even when the namespace is already in scope.
TEST(XmlElementTest, PrintingNamespaces) {
  XmlElement iq(QN_IQ);
  XmlElement* query = iq.AddElement(new XmlElement(kQuery));
  query->AddElement(new XmlElement(kCard));
  query->AddElement(new XmlElement(QName(NS_CLIENT, "back")));
  query->AddElement(new XmlElement(kCard, true));
  XmlElement* lang = iq.AddElement(new XmlElement(QName("", "plain")));
  lang->SetAttr(QN_XML_LANG, "en");
  lang->SetAttr(QName("urn:x", "flag"), "1");
  EXPECT_EQ(iq.Str(),
            "<iq xmlns=\"jabber:client\"><query xmlns=\"rummy:iq:broadcast:turn\"><card/>"
            "<back xmlns=\"jabber:client\"/>"
            "<card xmlns=\"rummy:iq:broadcast:turn\"/></query>"
            "<plain xml:lang=\"en\" n0:flag=\"1\" xmlns=\"\" xmlns:n0=\"urn:x\"/></iq>");
}

// Parsed input prints back as it came, prefixes and declarations included.
TEST(XmlElementTest, PrintingRoundTrips) {
  const char* cases[] = {
      "<a xmlns=\"u\"><b xmlns=\"v\"><c/></b><d>t &amp; &lt;</d></a>",
      "<s:features xmlns:s=\"http://etherx.jabber.org/streams\"><s:x/>"
      "<bind xmlns=\"urn:ietf:params:xml:ns:xmpp-bind\"/></s:features>",
      "<iq xmlns=\"jabber:client\" type=\"result\" id=\"N12Zuver_Ediriz8TurnTaskE0\">"
      "<query xmlns=\"rummy:iq:broadcast:turn\"><p a=\"&quot;x&quot;\">1</p></query></iq>",
  };
  for (const char* text : cases) {
    auto element = XmlElement::ForStr(text);
    ASSERT_TRUE(element) << text;
    EXPECT_EQ(element->Str(), text);
    auto again = XmlElement::ForStr(element->Str());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Str(), text);
  }
}

TEST(XmlElementTest, ForStrRefusesBadInput) {
  const char* cases[] = {"", "<a>", "<a></b>", "<a/><b/>", "text", "<a x='1' x='2'/>",
                         "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", "<p:a/>"};
  for (const char* text : cases) {
    EXPECT_EQ(XmlElement::ForStr(text), nullptr) << text;
  }
}

}  // namespace
}  // namespace buzz
