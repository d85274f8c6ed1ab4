# The programs' versions and their descriptions in the file properties, read by the Windows
# resource scripts and the Linux package.
set(KORDEX_Kordex_MAJOR 1)
set(KORDEX_Kordex_MINOR 1)
set(KORDEX_Kordex_DESCRIPTION "Kordex - Bilderkatalog der Einheiten von GDI und Nod")
set(KORDEX_Quirnal_MAJOR 2)
set(KORDEX_Quirnal_MINOR 5)
set(KORDEX_Quirnal_DESCRIPTION "Quirnal - Editor fuer Hilfeprojekte")
