// The dialog templates, read back as an outline: the dialog's id, caption ("-" for none), size in dialog
// units and frame, then one line per control: id, kind, text, x,y,width,height and its styles.
#include <gtest/gtest.h>

#include <string>

#include "ResourceTestSupport.h"

namespace {

// Writes one control as a line of the outline, for example 1010 edit 60,11,130,12 border
// autohscroll. Text and bitmap appear only when the control has them.
std::string Describe(const resfmt::DialogControl& c) {
    // Indexed by the number of the control kind, so the order must follow the enum. A kind past
    // these eight, such as one made only at run time, must not be passed in.
    static const char* const kKinds[] = {"button", "check",    "static", "picture",
                                         "edit",   "progress", "ip",     "line"};
    // Styles are printed in the order of this table, whatever their bit values. The expected texts
    // depend on it: group comes before default, and border before autohscroll. Moving a row
    // changes the outlines.
    static const struct {
        uint32_t bit;
        const char* name;
    } kStyles[] = {
        {resfmt::kStyleHidden, "hidden"},
        {resfmt::kStyleDisabled, "disabled"},
        {resfmt::kStyleGroup, "group"},
        {resfmt::kStyleDefault, "default"},
        {resfmt::kStyleCenter, "center"},
        {resfmt::kStyleRight, "right"},
        {resfmt::kStyleNoPrefix, "noprefix"},
        {resfmt::kStyleBorder, "border"},
        {resfmt::kStyleAutoHScroll, "autohscroll"},
        {resfmt::kStyleMultiline, "multiline"},
        {resfmt::kStyleReadOnly, "readonly"},
        {resfmt::kStyleVScroll, "vscroll"},
        {resfmt::kStylePassword, "password"},
        {resfmt::kStyleNumber, "number"},
    };
    std::string line = "  " + std::to_string(c.id) + " " + kKinds[int(c.kind)];
    if (c.text) line += " \"" + CString(c.text).ToUtf8() + "\"";
    line += " " + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.cx) + "," +
            std::to_string(c.cy);
    for (const auto& s : kStyles)
        if (c.style & s.bit) line += std::string(" ") + s.name;
    // A bitmap id of 0 means that the control names no picture, as with 1047 in dialog 237, which
    // has nothing after its place.
    if (c.bitmap) line += " bitmap " + std::to_string(c.bitmap);
    return line + "\n";
}

// Joins the heading line and one Describe line per control, in template order. An unknown id gives
// the word missing, so a comparison fails with a readable text instead of following a null
// pointer.
std::string Outline(unsigned id) {
    const resfmt::DialogTemplate* t = restest::Module().FindDialog(id);
    if (!t) return "missing";
    // Indexed by the template's frame value, so these names must keep the order of the enum.
    static const char* const kFrames[] = {"modal", "modal-setfont", "bare", "bare-centred", "bordered"};
    std::string out = std::to_string(id) + " " +
                      (t->caption ? "\"" + CString(t->caption).ToUtf8() + "\"" : "-") + " " +
                      std::to_string(t->cx) + "x" + std::to_string(t->cy) + " " + kFrames[int(t->frame)];
    if (t->flags & resfmt::kDialogDisabled) out += " disabled";
    out += "\n";
    for (uint32_t i = 0; i < t->count; ++i) out += Describe(t->controls[i]);
    return out;
}

// One full outline per template. The text has to match Outline to the last space and line break,
// and it must begin with the template's id, because the test takes the id from there.
const char* const kUsedByTheProgram[] = {
    "225 \"Setting\" 274x286 modal\n"
    "  1032 button \"OK\" 105,269,50,14 default\n"
    "  2 button \"Cancel\" 160,269,50,14\n"
    "  1030 button \"Apply\" 215,269,50,14\n"
    "  3 button \"Default Program Setting\" 7,269,93,14\n",
    "237 \"Program Information\" 214x248 modal\n"
    "  1047 picture 7,7,200,105\n"
    "  1048 static 7,129,200,8\n"
    "  1049 static 7,146,200,8 noprefix\n"
    "  1050 static 7,163,200,60 noprefix\n"
    "  1 button \"OK\" 82,225,50,16 group default\n",
    "240 \"Create New Bookcase\" 195x53 modal-setfont\n"
    "  1034 static \"Bookcase Name:\" 2,13,55,8 right\n"
    "  1010 edit 60,11,130,12 border autohscroll\n"
    "  1 button \"OK\" 89,36,50,13 default\n"
    "  2 button \"Cancel\" 142,36,50,13\n",
    "241 \"Ebook information\" 381x334 modal\n"
    "  1014 button \"Previous\" 7,313,50,14 hidden\n"
    "  1015 button \"Next\" 62,313,50,14 hidden\n"
    "  1 button \"OK\" 324,313,50,14 default\n",
    "245 - 162x145 bare\n",
    "257 \"Delete\" 203x81 modal-setfont\n"
    "  1034 picture 20,18,18,15 bitmap 258\n"
    "  1037 static 49,16,147,24 center\n"
    "  1 button \"Yes\" 48,60,50,14 default\n"
    "  2 button \"No\" 105,60,50,14\n",
    "259 - 151x52 bordered\n"
    "  1039 static 7,22,137,8 center\n",
    "264 - 270x168 bare\n",
    "265 - 136x57 bare\n",
    "268 \"Open\" 223x68 modal\n"
    "  1043 static \"Static\" 7,13,209,8 center\n"
    "  1042 progress 7,27,209,14 border\n"
    "  2 button \"Cancel\" 87,47,50,14 disabled\n",
    "269 \"Font\" 240x164 modal\n"
    "  1032 button \"OK\" 76,147,50,14 default\n"
    "  2 button \"Cancel\" 130,147,50,14\n"
    "  1030 button \"Apply\" 184,147,50,14\n",
    "272 \"Download\" 269x59 modal\n"
    "  -1 static \"Downloading update files...\" 7,7,117,8\n"
    "  1044 progress 7,18,253,13 border\n"
    "  2 button \"Cancel\" 203,39,59,13\n",
    "353 \"Quor VelmarkViewer\" 471x254 modal\n"
    "  1053 static \"Static\" 0,0,471,254\n",
    "354 - 167x67 bare\n",
    "355 - 167x67 bare\n",
    "356 - 270x168 bare\n",
};

TEST(Dialogs, TemplatesOfTheProgramHoldTheirControlsAtTheirPlaces) {
    for (const char* expected : kUsedByTheProgram) {
        // The conversion stops at the first character that is not a digit, so an entry starting
        // with 225 "Setting" gives 225.
        const unsigned id = unsigned(std::stoul(expected));
        EXPECT_EQ(Outline(id), expected);
    }
}

// The templates the program does not use: captions, sizes, frames and the controls' ids and kinds.
TEST(Dialogs, TemplatesOutsideTheProgramKeepTheirFramesAndControls) {
    const struct {
        unsigned id;
        const char* head;
        const char* controls;  // "id kind" of each control, in order
    } expected[] = {
        {130, "130 \"Login\" 241x98 modal", ""},
        {232, "232 \"FTP\" 290x155 modal",
         "-1 static,-1 static,-1 static,-1 static,-1 static,1002 edit,1003 ip,1004 edit,1006 edit,1008 edit,"
         "1011 button,2 button,"},
        {236, "236 \"Login informatino\" 181x86 modal",
         "1005 edit,1007 edit,1 button,2 button,1009 static,1010 static,1051 check,"},
        {247, "247 \"Add Ebook hub\" 237x110 modal-setfont",
         "1036 edit,1011 edit,1012 edit,1013 edit,1014 edit,1035 check,1 button,2 button,-1 static,-1 static,"
         "-1 static,-1 static,-1 static,-1 line,-1 line,"},
        {258, "258 - 149x52 bordered", "1038 static,"},
        {260, "260 \"View More\" 211x65 modal-setfont", "1041 edit,"},
        {261, "261 \"Edit Review\" 227x103 modal-setfont disabled",
         "-1 static,-1 static,1042 edit,1 button,2 button,"},
        {266, "266 \"Ebook hub information\" 342x211 modal-setfont", "2 button,104 button,105 button,"},
        {270, "270 - 660x338 bare-centred", ""},
        {271, "271 - 149x52 bordered", "1038 static,"},
        {273, "273 \"Open\" 223x68 modal", "1046 static,1045 progress,2 button,106 button,"},
    };
    // The two lists together must account for the whole module: 16 templates here and 11 there
    // make 27. A template added to the module without an entry in either list fails this check.
    EXPECT_EQ(restest::Module().Tables().dialogCount, std::size(kUsedByTheProgram) + std::size(expected));
    for (const auto& e : expected) {
        const std::string outline = Outline(e.id);
        // Only the heading is compared in full here; places and styles of these controls are left
        // out, apart from the three spot checks at the end.
        EXPECT_EQ(outline.substr(0, outline.find('\n')), e.head);
        std::string controls;
        const resfmt::DialogTemplate* t = restest::Module().FindDialog(e.id);
        // A missing template leaves the list empty, and the heading check above has already
        // reported it.
        for (uint32_t i = 0; t && i < t->count; ++i) {
            const std::string line = Describe(t->controls[i]);
            // Cuts the id and kind out of a line: skip the two leading spaces, then stop at the
            // second space after them. For a line starting with 1002 edit, the spaces are at 6 and
            // 11, so 9 characters are taken from position 2.
            controls += line.substr(2, line.find(' ', line.find(' ', 2) + 1) - 2) + ",";
        }
        EXPECT_EQ(controls, e.controls) << e.id;
    }
    // The edits of the login forms hide what is typed; the port takes digits only.
    EXPECT_NE(Outline(232).find("1008 edit 121,110,149,14 border autohscroll password"), std::string::npos);
    EXPECT_NE(Outline(232).find("1004 edit 121,66,149,14 border autohscroll number"), std::string::npos);
    EXPECT_NE(Outline(260).find("1041 edit 0,0,211,65 border multiline readonly vscroll"), std::string::npos);
}

TEST(Dialogs, EveryTemplateUsesTheEightPointFont) {
    const resfmt::ResourceTables& t = restest::Module().Tables();
    // Walks the module's own table rather than the two lists above, so a template is checked here
    // even before it has an expected outline.
    for (uint32_t i = 0; i < t.dialogCount; ++i) {
        EXPECT_EQ(CString(t.dialogs[i].fontFace), CString(u"Microsoft Sans Serif")) << t.dialogs[i].id;
        EXPECT_EQ(t.dialogs[i].pointSize, 8);
    }
}

}  // namespace
