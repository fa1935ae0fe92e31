#include "UiFixture.h"

#include "catalogue/RenameSymbolDialog.h"
#include "sdk/IHostResources.h"

using namespace ui;

class RenameSymbolDialogTest : public UiFixture {};

TEST_F(RenameSymbolDialogTest, TakenNamesCannotBeConfirmed)
{
    Host().Resources().CreateSymbolDefinition("Herd", nullptr);
    Host().Resources().CreateSymbolDefinition("Ofen", nullptr);
    driver().expect("RenameSymbolDialog", [](Session& s) {
        // Its own name is taken too.
        EXPECT_FALSE(s.enabled(1));
        EXPECT_TRUE(s.control(12)->visible);
        EXPECT_FALSE(s.control(12)->enabled);
        s.set(11, "ofen");
        EXPECT_FALSE(s.enabled(1));
        s.set(11, "Herd 2");
        EXPECT_TRUE(s.enabled(1));
        EXPECT_FALSE(s.control(12)->visible);
        s.ok();
    });
    RenameSymbolDialog dialog("Herd");
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ("Herd 2", dialog.GetNewName().bytes());

    driver().expect("RenameSymbolDialog", [](Session& s) { s.set(11, "Neu").cancel(); });
    RenameSymbolDialog cancelled("Herd");
    EXPECT_FALSE(cancelled.Run());
}
