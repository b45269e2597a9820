#include "import/import_command.h"

#include "core/category_table.h"
#include "core/records.h"
#include "import/csv_text.h"
#include "import/player_rows.h"
#include "platform/cp437_utf8.h"
#include "storage/folder_lock.h"
#include "storage/save_set.h"

namespace zav::import {
namespace {

// "1 joueur", "2 joueurs".
std::string Count(std::size_t n, const char* noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// Why a file cannot be read, in words an organizer reads.
std::string WhyUnread(const storage::FileResult& r) {
  switch (r.code) {
    case 2: return "fichier introuvable";
    case 5: return "lecture refusée";
    default: return "erreur " + std::to_string(r.code) + " (voir « Erreurs » dans le manuel)";
  }
}

// The save set as a restore would leave it, read without writing anything
// (a dry run beside a save cut short or on read-only media writes nothing);
// the table replaced only when the whole set was read and checked.
bool ReadTournament(std::FILE* err) {
  const storage::SaveSetSources sources = storage::LocateSaveSet();
  if (!storage::SaveSetPresent(sources)) {
    std::fputs("zav: aucun tournoi n'est sauvé dans ce dossier (CATEGORI.ZAV, JOUEURS.ZAV, MATCHES.ZAV) : créez la "
               "catégorie dans ZAV et sauvez avant d'importer ; rien n'est écrit.\n",
               err);
    return false;
  }
  storage::StagedTournament staged;
  if (const storage::FileResult r = storage::ReadSaveSet(staged, sources); !r) {
    std::fprintf(err, "zav: le tournoi sauvé ne peut pas être lu : fichier %s, %s ; rien n'est écrit.\n",
                 platform::Utf8FromCp437(r.file).c_str(), WhyUnread(r).c_str());
    return false;
  }
  staged.ReplaceTable();
  return true;
}

}  // namespace

int RunImport(const ImportRequest& request, std::FILE* out, std::FILE* err) {
  const std::string& file = request.file;
  if (request.category < 1 || request.category > core::kCategoryCount) {
    std::fprintf(err, "zav: --import demande --category N, N de 1 à %d.\n", core::kCategoryCount);
    return 1;
  }

  // The folder is this program's, or someone else's: a running ZAV would
  // write its own save over the import.
  const storage::FolderLock lock = storage::TakeFolderLock();
  if (lock.inUse) {
    std::fputs("zav: ZAV est ouvert dans ce dossier ; quittez-le avant d'importer (rien n'est écrit).\n", err);
    return 1;
  }
  if (!lock.writable && !request.dryRun) {
    std::fputs("zav: ce dossier est protégé en écriture : l'import ne peut pas y être sauvé.\n", err);
    storage::ReleaseFolderLock();
    return 1;
  }

  int status = 1;
  core::ResetCategoryTable();
  if (!ReadTournament(err)) {
    storage::ReleaseFolderLock();
    return 1;
  }

  core::CategoryRecord& category = core::Category(request.category);
  std::string bytes;
  if (category.situation == core::kUnused) {
    std::fprintf(err, "zav: la catégorie %d n'existe pas dans ce tournoi ; rien n'est écrit.\n", request.category);
  } else if (category.situation == core::kFinished) {
    std::fprintf(err, "zav: la catégorie %d (%s) est finie ; rien n'est écrit.\n", request.category,
                 platform::Utf8FromCp437(category.name.view()).c_str());
  } else if (const storage::FileResult r = storage::ReadWholeFile(file, bytes); !r) {
    std::fprintf(err, "zav: %s : %s ; rien n'est écrit.\n", file.c_str(), WhyUnread(r).c_str());
  } else {
    const CsvTable table = ReadCsv(DecodeText(bytes));
    const ImportPlan plan = PlanImport(table, category);
    for (const CsvProblem& p : plan.problems) std::fprintf(err, "%s:%d: %s\n", file.c_str(), p.line, p.message.c_str());
    const std::string name = platform::Utf8FromCp437(category.name.view());
    const std::string others =
        plan.otherCategories == 0 ? ""
        : plan.otherCategories == 1
            ? " (1 ligne d'une autre catégorie laissée)"
            : " (" + std::to_string(plan.otherCategories) + " lignes d'autres catégories laissées)";
    const std::string players = Count(plan.players.size(), "joueur");
    if (!plan.problems.empty()) {
      std::fprintf(err, "zav: %s dans %s ; rien n'est écrit.\n", Count(plan.problems.size(), "erreur").c_str(),
                   file.c_str());
    } else if (request.dryRun) {
      std::fprintf(out, "%s à ajouter à la catégorie %d (%s)%s ; essai sans rien écrire.\n", players.c_str(),
                   request.category, name.c_str(), others.c_str());
      status = 0;
    } else if (plan.players.empty()) {
      // Nothing to add: a save would only turn the backup set into a copy
      // of the current one.
      std::fprintf(out, "Aucun joueur à ajouter à la catégorie %d (%s)%s ; rien n'est écrit.\n", request.category,
                   name.c_str(), others.c_str());
      status = 0;
    } else if (!AddPlayers(category, plan.players)) {
      std::fputs("zav: mémoire insuffisante ; rien n'est écrit.\n", err);
    } else if (const storage::FileResult r = storage::WriteSaveSet(core::CategoryTable); !r) {
      // A failure before the renames leaves the set as it was; one at the
      // folder's last sync leaves the new set whole but not known to be on
      // the disk: say what is sure.
      std::fprintf(err,
                   "zav: la sauvegarde n'a pas pu être menée à son terme (fichier %s, erreur %u) ; restaurez le "
                   "tournoi dans ZAV pour voir ce qui est sauvé.\n",
                   platform::Utf8FromCp437(r.file).c_str(), r.code);
    } else {
      std::fprintf(out, "%s %s à la catégorie %d (%s)%s.\n", players.c_str(),
                   plan.players.size() == 1 ? "ajouté" : "ajoutés", request.category,
                   name.c_str(), others.c_str());
      status = 0;
    }
  }
  core::ResetCategoryTable();
  storage::ReleaseFolderLock();
  return status;
}

}  // namespace zav::import
