// XmlDepthGuard: a filter between a POCO SAX parser and its handler that refuses trees nested too deep.
// POCO's DOM searches and tears down its trees recursively, once per level, and would exhaust the stack.
// From the limit on, deeper content is dropped and the parse counts as failed; dropping instead of
// throwing keeps exceptions out of expat.
#pragma once

#include <Poco/SAX/XMLFilterImpl.h>

class XmlDepthGuard : public Poco::XML::XMLFilterImpl {
public:
    static constexpr int kMaxDepth = 1024;

    explicit XmlDepthGuard(Poco::XML::XMLReader* parent) : XMLFilterImpl(parent) {}
    bool Exceeded() const { return m_exceeded; }

    void startElement(const Poco::XML::XMLString& uri, const Poco::XML::XMLString& localName,
                      const Poco::XML::XMLString& qname, const Poco::XML::Attributes& attributes) override {
        if (++m_depth > kMaxDepth) {
            m_exceeded = true;
            return;
        }
        XMLFilterImpl::startElement(uri, localName, qname, attributes);
    }
    void endElement(const Poco::XML::XMLString& uri, const Poco::XML::XMLString& localName,
                    const Poco::XML::XMLString& qname) override {
        if (m_depth-- > kMaxDepth) return;
        XMLFilterImpl::endElement(uri, localName, qname);
    }
    void characters(const Poco::XML::XMLChar ch[], int start, int length) override {
        if (m_depth <= kMaxDepth) XMLFilterImpl::characters(ch, start, length);
    }

private:
    int m_depth = 0;
    bool m_exceeded = false;
};
