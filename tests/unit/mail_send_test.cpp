// MAIL_SEND: the mailto address built from the three texts, and what the
// desktop's handler (a recording one here) is given.
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "program_runner.h"
#include "core/services/mailto_address.h"

namespace kestrilon {
namespace {

// Each case traces the escaping by hand. In "Tom & Jerry?" the "&" becomes %26 and the "?" becomes
// %3F, since a bare "&" would end the subject field early. The body of the first case mixes CRLF,
// a lone LF and a lone CR, and each of them must come out as %0D%0A.
TEST(Mailto_Address, Encodes_Every_Character_That_Could_Change_The_Address) {
    struct Case {
        const char* address;
        const char* subject;
        const char* body;
        const char* expected;
    } cases[] = {
        {"a@b.org", "Tom & Jerry?", "line 1\r\nline 2\nline 3\r",
         "mailto:a@b.org?subject=Tom%20%26%20Jerry%3F&body=line%201%0D%0Aline%202%0D%0Aline%203%0D%0A"},
        // Windows-1252 accents travel as UTF-8.
        {"a@b.org", "\xE9t\xE9 \x80", "na\xEFve", "mailto:a@b.org?subject=%C3%A9t%C3%A9%20%E2%82%AC&body=na%C3%AFve"},
        {"a@b.org", "1+1=2 #3 50%", "a/b", "mailto:a@b.org?subject=1%2B1%3D2%20%233%2050%25&body=a%2Fb"},
        // The address cannot add fields of its own; "," still separates addresses.
        {"a@b.org?cc=c@d.org", "", "", "mailto:a@b.org%3Fcc%3Dc@d.org?subject=&body="},
        {"a@b.org,c@d.org", "s", "", "mailto:a@b.org,c@d.org?subject=s&body="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(Mailto_Address(c.address, c.subject, c.body), c.expected);
    }
}

// What the handler reads back from the address is what the program wrote.
TEST(Mailto_Address, The_Handler_Reads_The_Texts_Back_Unchanged) {
    // \xE9 is the single Windows-1252 byte of the accented e, and the lone \n has to reach the
    // handler as CRLF.
    const std::string address = Mailto_Address("x@y.org", "R&D? yes & no", "caf\xE9\nend");
    // StrictMode refuses a badly encoded address where the tolerant mode would repair it and hide
    // the mistake.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.toEncoded().toStdString(), address);
    EXPECT_EQ(url.path(), "x@y.org");
    const QUrlQuery query(url);
    // FullyDecoded turns the escapes back into plain characters, so "R&D?" is compared as the
    // program wrote it.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), QString("R&D? yes & no"));
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), QString::fromUtf8("caf\xC3\xA9\r\nend"));
}

TEST(Mail_Send, Opens_The_Address_With_The_Desktop_Handler) {
    Program_Runner runner;
    // The subject comes from a variable, the other two texts from literals. An empty result means
    // nothing printed and no error.
    EXPECT_EQ(runner.Execute({"DIM S$", "S$ = \"Q&A\"", "MAIL_SEND \"me@here.org\", S$, \"hi\""}), "");
    EXPECT_EQ(runner.Host.Opened_Urls, std::vector<std::string>{"mailto:me@here.org?subject=Q%26A&body=hi"});
}

TEST(Mail_Send, Errors) {
    struct Case {
        std::string line;
        // False makes the recording desktop refuse the address, which gives error 127 although the
        // address itself is accepted.
        bool handler;
        const char* expected;
    } cases[] = {
        {"MAIL_SEND \"nobody\", \"s\", \"b\"", true, "|1/(126) No valid mail address"},
        {"MAIL_SEND \"\", \"s\", \"b\"", true, "|1/(126) No valid mail address"},
        {"MAIL_SEND \"a@b\", \"s\", \"b\"", false, "|1/(127) Impossible to send mail"},
        {"MAIL_SEND \"a@b\", 1+, \"b\"", true, "|1/(52) Not correct string expression : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Program_Runner runner;
        runner.Host.Url_Handler = c.handler;
        EXPECT_EQ(runner.Execute({c.line}), c.expected);
    }
}

} // namespace
} // namespace kestrilon
