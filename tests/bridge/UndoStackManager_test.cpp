#include "UndoStackManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A document of one number: each step adds its argument, and replaying a step registers its inverse.
class Counter : public IUndoTarget {
public:
    void Edit(int amount) {
        value += amount;
        manager.RegisterUndo(this, u"add", -amount);
    }
    void Invoke(const CString& name, double argument) override {
        value += int(argument);
        manager.RegisterUndo(this, name, -argument);
    }
    void ReleaseArgument(double argument) override { released.push_back(argument); }

    int value = 0;
    std::vector<double> released;
    CUndoStackManager manager;
};

TEST(UndoStackManager, UndoRedoAndANewEditThatDropsTheRedoHistory) {
    Counter doc;
    doc.Edit(5);
    doc.Edit(2);
    doc.manager.Undo();
    EXPECT_EQ(doc.value, 5);
    EXPECT_EQ(doc.manager.UndoCount(), 1u);
    ASSERT_EQ(doc.manager.RedoCount(), 1u);
    EXPECT_EQ(doc.manager.RedoTop()->argument, 2);  // the inverse of the undone step

    doc.manager.Redo();
    EXPECT_EQ(doc.value, 7);
    EXPECT_EQ(doc.manager.UndoCount(), 2u);  // the inverse registered while redoing goes back on top
    EXPECT_EQ(doc.manager.RedoCount(), 0u);

    doc.manager.Undo();
    doc.manager.Undo();
    EXPECT_EQ(doc.value, 0);
    EXPECT_EQ(doc.manager.RedoCount(), 2u);
    doc.Edit(1);
    EXPECT_EQ(doc.manager.RedoCount(), 0u);
    EXPECT_EQ(doc.manager.UndoCount(), 1u);
}

TEST(UndoStackManager, EmptyStacksDoNothingAndEveryStepIsReleasedOnce) {
    Counter doc;
    doc.manager.Undo();
    doc.manager.Redo();
    EXPECT_EQ(doc.value, 0);
    int result = 7;
    EXPECT_TRUE(doc.manager.CanUndo(&result));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(doc.manager.CanUndo(nullptr));
    EXPECT_FALSE(doc.manager.CanRedo(nullptr));

    doc.Edit(3);
    doc.manager.Undo();  // releases the step it replayed
    EXPECT_EQ(doc.released, (std::vector<double>{-3}));
    doc.manager.RemoveAllActions();  // releases the inverse on the redo stack
    EXPECT_EQ(doc.released, (std::vector<double>{-3, 3}));
    EXPECT_TRUE(doc.manager.CanRedo(&result));
    EXPECT_EQ(result, 0);
}

}  // namespace
