#!/usr/bin/env python3
"""Writes assets/languages/Francais.lgqt, the French interface language file.

A language file is Windows-1252 text with CR LF line ends and at least 139 lines: the header in
line 0, the language's name, help and wave files in lines 11 to 14, captions and hints in lines 18
to 75 and the text slots 1 to 60 in lines 79 to 138. Lines 1 to 10, 15 to 17, 44, 45 and 76 to 78
are not read and hold comments here. A text cannot contain a line break, so the messages that
break lines in the built-in sets are written on one line. The slots of the progress chart (61 on,
lines 139 on) may follow; this file has the original 139 lines, so the chart speaks English.

Run it from anywhere: python3 tools/make_french_language_file.py [output path]
"""

import sys
from pathlib import Path

HEADER = "** Language file Version 1.2 for Quentara **"
LINE_COUNT = 139

# Must match SystemFileUpdateAddress of the program: the download page of the redirector update.
SYSTEM_FILE_UPDATE_ADDRESS = "https://quentara.example/update"

# French typography puts a no-break space before ! ? : ; and inside guillemets.
NBSP = "\u00a0"

LINES = {
    1: "; Quentara : fichier de langue de l\u2019interface, en fran\u00e7ais.",
    2: "; Texte en Windows-1252, fins de ligne CR LF, exactement 139 lignes.",
    3: "; Les lignes 1 \u00e0 10, 15 \u00e0 17, 44, 45 et 76 \u00e0 78 ne sont pas lues : elles servent",
    4: "; aux commentaires. Toutes les autres lignes sont utilis\u00e9es telles quelles,",
    5: "; espaces compris ; un texte ne peut pas contenir de saut de ligne.",
    6: "; Ligne 11 : nom de la langue dans le menu Options.",
    7: "; Ligne 12 : fichier d\u2019aide ; lignes 13 et 14 : sons de f\u00e9licitation et",
    8: "; de demande de simplification (relatifs au dossier du programme).",
    9: "; Un \u00ab | \u00bb s\u00e9pare la bulle d\u2019aide du texte de la barre d\u2019\u00e9tat.",
    10: "; Fichier g\u00e9n\u00e9r\u00e9 par tools/make_french_language_file.py.",
    11: "Fran\u00e7ais",
    12: "QuentaraEn.hlp",
    13: "great.wav",
    14: "cancel.wav",
    15: ";",
    16: "; Lignes 18 \u00e0 43 : menus et barre d\u2019outils de la fen\u00eatre principale.",
    17: "; La ligne 27 donne aussi le titre du sous-menu Fractions.",
    18: "Choix",
    19: "Options",
    20: "Fen\u00eatres",
    21: "Aide",
    22: "Addition",
    23: "Soustraction",
    24: "Multiplication",
    25: "Division",
    26: "Calcul mixte",
    27: "Fractions",
    28: "Fermer",
    29: "Plage de nombres|Plage de nombres, maximum des termes et des facteurs",
    30: "Nombre de calculs|Nombre de calculs \u00e0 r\u00e9soudre par exercice",
    31: "Limite de temps|Temps maximal par calcul, en secondes",
    32: "Son activ\u00e9",
    33: "C\u00f4te \u00e0 c\u00f4te",
    34: "Cascade",
    35: "Tout r\u00e9duire",
    36: "Afficher toutes les fen\u00eatres ouvertes sous forme d\u2019ic\u00f4nes",
    37: "Tout fermer",
    38: "Fermer toutes les fen\u00eatres ouvertes",
    39: "R\u00e9organiser les ic\u00f4nes",
    40: "Apr\u00e8s une bonne r\u00e9ponse, la question suivante est pos\u00e9e imm\u00e9diatement",
    41: "Saisir le nom",
    42: "Saisir le nom pour afficher le nom des joueurs sur leurs fen\u00eatres",
    43: "Nombre de joueurs",
    44: ";",
    45: "; Lignes 46 \u00e0 75 : base de donn\u00e9es, mot de passe, r\u00e9seau et classement.",
    46: "M\u00e9moire",
    47: "Ouvrir et modifier la base de donn\u00e9es des exercices",
    48: "Emp\u00eacher la triche",
    49: "Emp\u00eacher la triche|D\u00e9sactive certains \u00e9l\u00e9ments du menu.",
    50: "Param\u00e8tres r\u00e9seau",
    51: f"Choisissez votre serveur{NBSP}!",
    52: "Restructurer la base de donn\u00e9es",
    53: "Compresser et r\u00e9parer la base de donn\u00e9es",
    54: f"Veuillez saisir le mot de passe{NBSP}!",
    55: f"R\u00e9p\u00e9tez le mot de passe{NBSP}!",
    56: "|Si vous avez oubli\u00e9 votre mot de passe, appuyez sur F1",
    57: "SERVEUR",
    58: "&local",
    59: f"Choisissez le dossier o\u00f9 Quentara est install\u00e9 sur votre serveur{NBSP}!",
    60: f"Modifier le registre pour des op\u00e9rations de base de donn\u00e9es plus fiables{NBSP}!",
    61: "Imprimer le classement",
    62: "Enregistrer le classement dans un fichier texte",
    63: f"Choisissez un exercice{NBSP}!",
    64: f"Redimensionnez la fen\u00eatre \u00e0 la taille de votre classement{NBSP}!",
    65: " du ",
    66: " au ",
    67: "Afficher les donn\u00e9es \u00e0 partir du ..",
    68: "Afficher les donn\u00e9es jusqu\u2019au ..",
    69: "Rang",
    70: "Nom",
    71: "% r\u00e9ussi",
    72: "Tout restaurer",
    73: "Restaurer toutes les fen\u00eatres ouvertes",
    74: "Pas de classement",
    75: f"Ne pas afficher le classement{NBSP}!",
    76: ";",
    77: "; Lignes 79 \u00e0 138 : textes des messages et des fen\u00eatres d\u2019exercice.",
    78: "; Les lignes 106 \u00e0 108 restent vides : aucun texte ne s\u2019y affiche.",
}

# Slot n is line 78 + n.
SLOTS = {
    1: "Votre nom",
    2: f"Veuillez saisir votre nom{NBSP}!",
    3: f"Fichier introuvable{NBSP}: ",
    4: f"Ce fichier n\u2019est pas un fichier de langue valable pour cette version de Quentara{NBSP}!",
    5: "e place",
    6: f"Le nombre de joueurs ne correspond pas au nombre de fen\u00eatres ouvertes{NBSP}!",
    7: "CALCUL MIXTE",
    8: "divis\u00e9 par",
    9: "DIVISION",
    10: "multipli\u00e9 par",
    11: "\u00e9gale",
    12: "Nombre de calculs",
    13: "MULTIPLICATION",
    14: f"TERMIN\u00c9{NBSP}!",
    15: "e joueur",
    16: "Limite de temps",
    17: "secondes",
    18: "JUSTES",
    19: "&Nouveau",
    20: "ADDITION",
    21: "SOUSTRACTION",
    22: f"Nouveau{NBSP}: ",
    23: "Classement",
    24: "Annuler",
    25: "Date",
    26: f"Vous n\u2019avez pas saisi deux fois le m\u00eame mot de passe{NBSP}!",
    27: f"Autorisation refus\u00e9e{NBSP}!",
    28: "",
    29: "",
    30: "",
    31: "Si vous utilisez Quentara en r\u00e9seau, r\u00e9glez LOCAL SHARE sur TRUE dans l\u2019administrateur BDE"
    " de votre panneau de configuration",
    32: f"Ce dossier n\u2019est pas valable{NBSP}!",
    33: f"Il n\u2019y a pas de dossiers Quentara \u00e0 cet endroit. Voulez-vous les cr\u00e9er{NBSP}?",
    34: f"Impossible de cr\u00e9er un dossier. Ce lecteur est probablement prot\u00e9g\u00e9 en \u00e9criture{NBSP}!",
    35: "Il vous faut un fichier syst\u00e8me plus r\u00e9cent. %s est en version %d.%d.%d.",
    36: " Il devrait \u00eatre en version %s. Vous trouverez une mise \u00e0 jour de ce fichier \u00e0 l\u2019adresse "
    + SYSTEM_FILE_UPDATE_ADDRESS,
    37: f"Cette fonction n\u2019est disponible qu\u2019en local. R\u00e9glez \u00ab{NBSP}Param\u00e8tres r\u00e9seau{NBSP}\u00bb"
    f" sur local{NBSP}!",
    38: f"La connexion \u00e0 la base de donn\u00e9es du serveur n\u2019a pas pu \u00eatre \u00e9tablie{NBSP}!"
    " La base de donn\u00e9es locale sera utilis\u00e9e.",
    39: f"Vous ne pouvez pas interrompre l\u2019exercice avant qu\u2019il soit termin\u00e9{NBSP}!",
    40: f"La base de donn\u00e9es a \u00e9t\u00e9 restructur\u00e9e{NBSP}!",
    41: f"La base de donn\u00e9es est occup\u00e9e. Veuillez fermer toutes les applications qui l\u2019utilisent{NBSP}!",
    42: f"La base de donn\u00e9es est occup\u00e9e par d\u2019autres utilisateurs{NBSP}! R\u00e9essayer{NBSP}?",
    43: f"M\u00e9moire{NBSP}: historique d\u2019entra\u00eenement",
    44: "Tableau NOM/EXERCICE",
    45: "Tableau DATE/R\u00c9SULTAT",
    46: "Noms des participants",
    47: "Type d\u2019exercice",
    48: "Date",
    49: "Premier enregistrement",
    50: "Enregistrement pr\u00e9c\u00e9dent",
    51: "Enregistrement suivant",
    52: "Dernier enregistrement",
    53: "Supprimer l\u2019enregistrement",
    54: "Importer les donn\u00e9es s\u00e9lectionn\u00e9es dans votre base de donn\u00e9es locale",
    55: f"Choisissez un dossier \u00ab{NBSP}ScoreQen{NBSP}\u00bb{NBSP}: la base de donn\u00e9es dont importer"
    " les donn\u00e9es",
    56: "Revenir \u00e0 l\u2019affichage de votre base de donn\u00e9es locale",
    57: f"Pour en savoir plus sur le \u00ab{NBSP}Type d\u2019exercice{NBSP}\u00bb, appuyez sur F1",
    58: "plus",
    59: "moins",
    60: "Exporter la base de donn\u00e9es en fichiers CSV.",
}


def language_lines():
    lines = [""] * LINE_COUNT
    lines[0] = HEADER
    for number, text in LINES.items():
        lines[number] = text
    for slot, text in SLOTS.items():
        lines[78 + slot] = text
    assert len(SLOTS) == 60
    for number, text in enumerate(lines):
        assert "\r" not in text and "\n" not in text and "\0" not in text, number
    return lines


def main():
    default = Path(__file__).resolve().parent.parent / "assets" / "languages" / "Francais.lgqt"
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    data = b"".join(line.encode("cp1252") + b"\r\n" for line in language_lines())
    target.write_bytes(data)


if __name__ == "__main__":
    main()
