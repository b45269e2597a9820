#include "import/import_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/category_table.h"
#include "storage/file_slots.h"
#include "storage/save_files.h"
#include "storage/system_calls.h"
#include "support/lock_holder.h"
#include "support/scratch_directory.h"

namespace zav::import {
namespace {

using zav::testing::ReadBytes;
using zav::testing::WriteBytes;

class ImportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // JUNIORS at the pool stage, saved with one player.
    core::ResetCategoryTable();
    core::Category(1).name.assign("JUNIORS");
    core::Category(1).situation = core::kPools;
    ASSERT_TRUE(storage::SaveFiles(storage::NeverAgain));
    core::ResetCategoryTable();
    WriteBytes("players.csv", "nom;prénom\r\nzola;émile\r\nadam;luc\r\n");
    before_ = SaveSet();
    out_ = std::tmpfile();
    err_ = std::tmpfile();
  }
  void TearDown() override {
    storage::ResetFaults();
    storage::ResetFileSlots();
    std::fclose(out_);
    std::fclose(err_);
    core::ResetCategoryTable();
  }
  static std::string SaveSet() {
    return ReadBytes("CATEGORI.ZAV") + "|" + ReadBytes("JOUEURS.ZAV") + "|" + ReadBytes("MATCHES.ZAV");
  }
  static std::string Text(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  int Import(bool dryRun = false) { return RunImport({"players.csv", 1, dryRun}, out_, err_); }

  zav::testing::ScratchDirectory scratch_;
  std::string before_;
  std::FILE* out_ = nullptr;
  std::FILE* err_ = nullptr;
};

TEST_F(ImportCommandTest, APlainImportSavesTheSetWithTheOldOneAsBackup) {
  ASSERT_EQ(Import(true), 0);
  EXPECT_EQ(SaveSet(), before_);
  EXPECT_EQ(Text(out_), "2 joueurs à ajouter à la catégorie 1 (JUNIORS) ; essai sans rien écrire.\n");
  ASSERT_EQ(Import(), 0) << Text(err_);
  EXPECT_NE(SaveSet(), before_);
  EXPECT_EQ(ReadBytes("CATEGORI.ZA~") + "|" + ReadBytes("JOUEURS.ZA~") + "|" + ReadBytes("MATCHES.ZA~"), before_);
  ASSERT_TRUE(storage::RestoreFiles(storage::NeverAgain));
  const core::CategoryRecord& c = core::Category(1);
  EXPECT_EQ(c.registeredCount, 2);
  EXPECT_EQ(c.inRunningCount, 2);
  ASSERT_NE(c.firstPlayer, nullptr);
  EXPECT_EQ(c.firstPlayer->lastName.view(), "ADAM");
  EXPECT_EQ(c.firstPlayer->firstName.view(), "Luc");
  // The same players again: both already in the category, nothing written.
  const std::string imported = SaveSet();
  EXPECT_EQ(Import(), 1);
  EXPECT_EQ(SaveSet(), imported);
}

// A save cut short before its renames: the dry run reads the set as the
// recovery would leave it and leaves the folder as it is; the import
// finishes the recovery before it saves.
TEST_F(ImportCommandTest, ADryRunWritesNothingEvenBesideASaveCutShort) {
  WriteBytes("CATEGORI.ZA$", "half a save");
  ASSERT_EQ(Import(true), 0) << Text(err_);
  EXPECT_EQ(ReadBytes("CATEGORI.ZA$"), "half a save");
  EXPECT_EQ(SaveSet(), before_);
  ASSERT_EQ(Import(), 0) << Text(err_);
  EXPECT_FALSE(std::filesystem::exists("CATEGORI.ZA$"));
}

// Without a saved tournament there is no category to import into.
TEST_F(ImportCommandTest, AFolderWithoutASaveSetIsSaidSo) {
  std::filesystem::remove("JOUEURS.ZAV");
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(Text(err_).find("aucun tournoi n'est sauvé dans ce dossier"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("JOUEURS.ZAV"));
}

TEST_F(ImportCommandTest, AFileWithNoPlayerOfTheCategoryWritesNothing) {
  // A save made first, so that the backup set differs from the current one.
  core::Category(1).name.assign("JUNIORS");
  core::Category(1).situation = core::kPools;
  core::Category(2).name.assign("DAMES");
  core::Category(2).situation = core::kPools;
  ASSERT_TRUE(storage::SaveFiles(storage::NeverAgain));
  core::ResetCategoryTable();
  const std::string current = SaveSet();
  const std::string backup = ReadBytes("CATEGORI.ZA~") + "|" + ReadBytes("JOUEURS.ZA~") + "|" + ReadBytes("MATCHES.ZA~");
  ASSERT_NE(current, backup);
  for (const char* file : {"nom;prénom;catégorie\r\nzola;émile;Dames\r\nadam;luc;dames\r\n", "nom;prénom\r\n"}) {
    SCOPED_TRACE(file);
    WriteBytes("players.csv", file);
    std::fclose(out_);
    out_ = std::tmpfile();
    EXPECT_EQ(Import(), 0) << Text(err_);
    EXPECT_NE(Text(out_).find("Aucun joueur à ajouter à la catégorie 1 (JUNIORS)"), std::string::npos) << Text(out_);
    EXPECT_NE(Text(out_).find("rien n'est écrit"), std::string::npos);
    EXPECT_EQ(SaveSet(), current);
    EXPECT_EQ(ReadBytes("CATEGORI.ZA~") + "|" + ReadBytes("JOUEURS.ZA~") + "|" + ReadBytes("MATCHES.ZA~"), backup);
  }
}

TEST_F(ImportCommandTest, ARunningProgramInTheFolderRefusesTheImport) {
  zav::testing::LockHolderProcess zav;
  ASSERT_TRUE(zav.held());
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(Text(err_).find("ZAV est ouvert dans ce dossier"), std::string::npos);
  EXPECT_EQ(SaveSet(), before_);
}

// A system call failing anywhere in the import: the exit status says
// which set the folder holds once recovered, the old one or the new.
TEST_F(ImportCommandTest, AFailureAtAnyStepLeavesTheOldSetOrTheNew) {
  storage::ResetFaults();
  ASSERT_EQ(Import(), 0);
  const std::string after = SaveSet();
  const long operations = storage::OperationCount();
  for (long step = 1; step <= operations + 2; ++step) {
    SCOPED_TRACE(step);
    // Back to the set before the import.
    core::ResetCategoryTable();
    core::Category(1).name.assign("JUNIORS");
    core::Category(1).situation = core::kPools;
    ASSERT_TRUE(storage::SaveFiles(storage::NeverAgain));
    ASSERT_EQ(SaveSet(), before_);
    std::fclose(err_);
    err_ = std::tmpfile();
    storage::SetFaultPlan({.failAt = step});
    const int status = Import();
    storage::ResetFaults();
    ASSERT_TRUE(storage::RecoverInterruptedSave(storage::NeverAgain));
    // Never a mix; the new set when the import says so; and the old one
    // when it fails, but for the folder's sync that ends the save (its
    // open, fsync and close, before the lock's release): the renames are
    // done then, so the new set stands.
    const std::string set = SaveSet();
    EXPECT_TRUE(set == before_ || set == after) << "step " << step;
    if (status == 0 || step >= operations - 3)
      EXPECT_TRUE(set == after) << "step " << step << " status " << status << ": " << Text(err_);
    else
      EXPECT_TRUE(set == before_) << "step " << step << ": " << Text(err_);
  }
}

}  // namespace
}  // namespace zav::import
