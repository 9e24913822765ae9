/*
 * Keeps the two error lists as macros that apply a given macro X to each entry, so that one list
 * can be expanded into different code: an enumerator here, a table row in the catalogue. Numbers
 * are unique only within one list: 25 is Equals_Sign_Missing in the first and
 * More_End_Sub_Than_Sub in the second. That is why there are two enum types, and why a number
 * alone does not identify an error. The comment closing each list lets the last entry end in a
 * backslash like the others, so an entry can be appended without touching the one before it.
 */
#pragma once
// Every numbered error of the interpreter, written once. Each entry is
//   X(number, name, English text, French text, takes detail)
// and gives both the catalogue entry (error_catalogue.cpp) and the name the
// code raises it by (Error, Structure_Error below). The number is the one
// the user sees, "(47) OBJECT number out of range", and that ERR_NUMBER
// gives; a name says what went wrong. Texts are Windows-1252 bytes written
// as escapes so that the file stays ASCII; the literal is split after each
// escape ("d\xE9""fini") so that a following letter is not read as a hex
// digit. With "takes detail" the run's Error_Detail follows the text
// directly.
//
// A new error goes into its list in number order, with a number its
// catalogue does not use yet: error_catalogue.cpp refuses to compile a list
// whose numbers do not rise strictly (so none repeats) or an entry without
// both texts, and tests/unit/error_list_test.cpp checks the table again.

// The first catalogue: errors raised while statements run.
#define KESTRILON_RUN_ERRORS(X) \
    X(24, Not_Correct_Parameter_Count, "Not correct expression : error in parameter number", "Expression incorrecte : Erreur dans le Nombre de Param\xE8""tres", false) \
    X(25, Equals_Sign_Missing, "\"=\" is missing", "Il manque \"=\"", false) \
    X(26, To_Missing, "\"TO\" is missing", "Il manque \"TO\"", false) \
    X(27, Illegal_Variable_Name, "Illegal variable name", "Nom de variable incorrect", false) \
    X(28, Not_Defined_Variable, "Not defined variable (DIM)", "Variable non d\xE9""clar\xE9""e (DIM)", false) \
    X(29, Not_Correct_Arithmetic_Expression, "Not correct arithmetic expression : ", "Expression arithm\xE9""tique incorrecte : ", true) \
    X(30, Array_Index_Out_Of_Range, "Array index overflow or underflow", "Indice de tableau hors limites", false) \
    X(31, Not_Correct_Array_Index_Expression, "Not correct expression in variable index of array", "Expression incorrecte dans une variable indexant un tableau", false) \
    X(33, Not_Correct_Logical_Expression, "Not correct logical expression : ", "Expression logique incorrecte : ", true) \
    X(34, No_End_If_For_If, "No corresponding END_IF found", "END_IF correspondant introuvable", false) \
    X(35, Name_Already_Defined, "Name already defined", "Nom d\xE9""j\xE0"" d\xE9""fini", false) \
    X(36, Too_Many_Array_Dimensions, "Too many dimensions in array variable", "Trop de dimensions dans un tableau", false) \
    X(37, Name_Is_A_Function_Name, "Used name is a function name", "Le nom utilis\xE9"" est r\xE9""serv\xE9"" pour une fonction", false) \
    X(38, Not_Correct_Array_Size, "Not correct array size", "Taille de tableau incorrecte", false) \
    X(39, Array_Capacity_Exceeded, "Allowed capacity of array exceeded", "D\xE9""passement de la capacit\xE9"" autoris\xE9""e du tableau", false) \
    X(40, Too_Many_Variables, "More variables than allowed Number", "Plus de variables que le nombre autoris\xE9""", false) \
    X(41, For_Variable_Not_Simple_Integer_Or_Real, "Loop FOR/NEXT : variable must be simple integer or simple real", "Boucle FOR/NEXT : la variable doit \xEA""tre un entier simple ou r\xE9""el simple", false) \
    X(42, Not_Correct_For_Start_Expression, "Loop FOR/NEXT : not correct START expression : ", "Boucle FOR/NEXT : expression START incorrecte : ", true) \
    X(44, Not_Correct_For_End_Expression, "Loop FOR/NEXT : not correct END expression : ", "Boucle FOR/NEXT : expression END incorrecte : ", true) \
    X(45, Not_Correct_For_Step_Expression, "Loop FOR/NEXT : not correct STEP expression : ", "Boucle FOR/NEXT : expression STEP incorrecte : ", true) \
    X(46, Not_Correct_Object_Number_Expression, "Not correct expression in OBJECT number : ", "Expression incorrecte dans le num\xE9""ro d'OBJET : ", true) \
    X(47, Object_Number_Out_Of_Range, "OBJECT number out of range", "Num\xE9""ro d'OBJET hors limites", false) \
    X(48, Not_Correct_Expression, "Not correct expression", "Expression incorrecte", false) \
    X(49, Sound_Cannot_Be_Played, "System not able to PLAY a sound", "Le syst\xE8""me ne permet pas de jouer un son", false) \
    X(50, Command_Not_For_Object_Kind, "Not successful command for this kind of OBJECT", "Commande non applicable pour ce type d'OBJET", false) \
    X(51, Object_Does_Not_Exist, "OBJECT does not exist (Not Created)", "L'OBJET n'existe pas (pas cr\xE9""\xE9"")", false) \
    X(52, Not_Correct_String_Expression, "Not correct string expression : ", "Expression string incorrecte : ", true) \
    X(53, Not_Correct_Object_3D_Number_Expression, "Not correct expression in 3D OBJECT number : ", "Expression incorrecte dans le num\xE9""ro d'OBJET 3D : ", true) \
    X(54, Not_Correct_Sprite_Number_Expression, "Not correct expression in SPRITE number : ", "Expression incorrecte dans le num\xE9""ro de SPRITE : ", true) \
    X(55, Not_Correct_File_Number_Expression, "Not correct expression in FILE number : ", "Expression incorrecte dans le num\xE9""ro de FICHIER : ", true) \
    X(56, Not_A_Legal_Label, "Not a legal label", "Label non valide", false) \
    X(57, Wait_Not_Between_1_And_30000, "WAIT value must be between 1 and 30000", "WAIT doit \xEA""tre entre 1 et 30000", false) \
    X(58, Error_In_For_Next_Structure, "Loop FOR/NEXT : error in the structure", "Boucle FOR/NEXT : erreur dans la structure", false) \
    X(59, No_Data_Found, "No DATA found", "Pas trouv\xE9"" de DATA", false) \
    X(60, Out_Of_Data, "Out of data", "Plus aucune donn\xE9""e", false) \
    X(61, Stop, "STOP", "STOP", false) \
    X(62, Object_Already_Defined, "OBJECT already defined", "OBJET d\xE9""j\xE0"" d\xE9""fini", false) \
    X(63, File_Error, "File error", "Erreur de fichier", false) \
    X(64, Error_In_Select_Structure, "Error in SELECT / END_SELECT structure", "Erreur dans la structure SELECT / END_SELECT", false) \
    X(65, No_End_If_For_Else, "No Corresponding END_IF found", "Pas trouv\xE9"" de END_IF correspondant", false) \
    X(66, No_Corresponding_End_While, "No Corresponding END_WHILE found", "Pas trouv\xE9"" de END_WHILE correspondant", false) \
    X(67, No_Corresponding_Repeat, "No Corresponding REPEAT found", "Pas trouv\xE9"" de REPEAT correspondant", false) \
    X(68, Label_Defined_Twice, "Label defined twice", "Label d\xE9""fini deux fois", false) \
    X(70, Label_Not_Defined, "Label not defined (LABEL)", "Label non d\xE9""clar\xE9"" (LABEL)", false) \
    X(72, Value_Not_Between_1_And_2000, "Value must be between 1 and 2000", "La valeur doit \xEA""tre comprise entre 1 et 2000", false) \
    X(73, Value_Not_At_Least_1, "Value must be between greater than 1", "La valeur doit \xEA""tre comprise entre 1 et 30", false) \
    X(74, Value_Not_Between_1_And_20, "Value must be between 1 and 20", "La valeur doit \xEA""tre comprise entre 1 et 20", false) \
    X(75, Value_Not_Between_0_And_255, "Value must be between 0 and 255", "La valeur doit \xEA""tre comprise entre 0 et 255", false) \
    X(76, Object_3D_Number_Out_Of_Range, "3D OBJECT number out of range", "Num\xE9""ro d'OBJET 3D hors limites", false) \
    X(77, Sprite_Number_Out_Of_Range, "SPRITE number out of range", "Num\xE9""ro de SPRITE hors limites", false) \
    X(78, File_Number_Out_Of_Range, "FILE number out of range", "Num\xE9""ro de FICHIER hors limites", false) \
    X(79, Zero_Or_Negative_Value, "Zero or negative value", "Valeur nulle ou n\xE9""gative", false) \
    X(80, No_Scene3D_For_Object_3D, "No SCENE3D to receive this 3D OBJECT", "Aucun SCENE3D pour recevoir cet OBJET 3D", false) \
    X(81, No_Scene3D_Created, "No SCENE3D is created", "Aucun SCENE3D n'est cr\xE9""\xE9""", false) \
    X(82, Object_3D_Already_Defined, "3D OBJECT already defined", "L'OBJET 3D existe d\xE9""j\xE0""", false) \
    X(83, Return_Without_Gosub, "RETURN without GOSUB", "RETURN sans GOSUB", false) \
    X(84, Form0_Cannot_Be_Deleted, "FORM0 cannot be deleted", "FORM0 ne peut pas \xEA""tre supprim\xE9""", false) \
    X(85, Object_Is_2D_Target, "OBJECT is a 2D TARGET and cannot be deleted", "L'OBJET est une CIBLE 2D et ne peut pas \xEA""tre supprim\xE9""", false) \
    X(86, Object_Is_Command_Target, "OBJECT is a COMMAND TARGET and cannot be deleted", "L'OBJET est une CIBLE des COMMANDES et ne peut pas \xEA""tre supprim\xE9""", false) \
    X(87, Object_Is_Print_Target, "OBJECT is a PRINT TARGET and cannot be deleted", "L'OBJET est une CIBLE des AFFICHAGES et ne peut pas \xEA""tre supprim\xE9""", false) \
    X(88, Object_Cannot_Be_Its_Own_Father, "An OBJECT cannot be father of itself", "Un OBJET ne peut \xEA""tre son p\xE8""re", false) \
    X(89, Impossible_To_Link, "Impossible to link", "Impossible \xE0"" relier", false) \
    X(90, No_Scene2D_For_Sprite, "No SCENE2D to receive this SPRITE", "Aucun SCENE2D pour recevoir ce SPRITE", false) \
    X(91, Sprite_Number_Already_Defined, "SPRITE number already defined", "Num\xE9""ro de SPRITE d\xE9""j\xE0"" d\xE9""fini", false) \
    X(92, Object_3D_Does_Not_Exist, "3D OBJECT does not exist (not created)", "L'OBJET 3D n'existe pas (pas cr\xE9""\xE9"")", false) \
    X(93, File_Does_Not_Exist, "FILE does not exist (not created)", "Le FICHIER n'existe pas (pas cr\xE9""\xE9"")", false) \
    X(94, No_For_Next_Loop, "No loop FOR / NEXT", "Pas de boucle FOR / NEXT", false) \
    X(95, No_While_Loop, "No loop WHILE / END_WHILE", "Pas de boucle WHILE / END_WHILE", false) \
    X(96, No_Repeat_Loop, "No loop REPEAT / UNTIL", "Pas de boucle REPEAT / UNTIL", false) \
    X(97, Impossible_To_Execute, "Impossible to execute", "Impossible d'executer", false) \
    X(98, Command_Not_For_Object_3D_Kind, "Not successful command for this kind of 3D OBJECT", "Commande non applicable pour ce type d'OBJET 3D", false) \
    X(99, Impossible_To_Load_File, "Impossible to load the FILE", "Impossible de charger le FICHIER", false) \
    X(100, Object_3D_Cannot_Chain_To_Itself, "A 3D OBJECT cannot be chained To Itself", "Un OBJECT 3D ne peut \xEA""tre chain\xE9"" \xE0"" Lui-M\xEA""me", false) \
    X(101, Object_3D_Already_Chained, "3D OBJECT is already chained", "L'OBJET 3D est d\xE9""j\xE0"" chain\xE9""", false) \
    X(102, Impossible_To_Create_Directory, "Impossible to create directory", "Impossible de cr\xE9""er le r\xE9""pertoire", false) \
    X(103, File_Number_Not_For_Reading, "FILE number not used for reading", "Num\xE9""ro de FICHIER non utilis\xE9"" en lecture", false) \
    X(104, Object_3D_Has_Children, "3D OBJECT cannot be deleted : it has one or several children", "L'OBJET 3D ne peut \xEA""tre supprim\xE9"": Il a un ou plusieurs fils", false) \
    X(105, Impossible_To_Save_File, "Impossible to save to the FILE", "Impossible de sauvegarder dans le FICHIER", false) \
    X(106, No_Corresponding_While, "No corresponding WHILE found", "Pas trouv\xE9"" de WHILE correspondant", false) \
    X(107, Excel_Not_Running, "Excel not running", "Excel non d\xE9""marr\xE9""", false) \
    X(108, File_Number_Not_Defined, "FILE number not defined", "Num\xE9""ro de FICHIER non d\xE9""fini", false) \
    X(109, File_Number_Not_For_Writing, "FILE number not used for writing", "Num\xE9""ro de FICHIER non utilis\xE9"" en \xE9""criture", false) \
    X(110, Excel_Already_Running, "Excel already running", "Excel d\xE9""j\xE0"" d\xE9""marr\xE9""", false) \
    X(111, Impossible_To_Run_Excel, "Impossible to run Excel", "Impossible de d\xE9""marrer Excel", false) \
    X(112, No_File_Opened, "No FILE opened", "Aucun FICHIER ouvert", false) \
    X(113, File_Already_Exists, "FILE already exists", "Le FICHIER existe d\xE9""j\xE0""", false) \
    X(114, Sprite_Does_Not_Exist, "SPRITE does not exist (not created)", "Le SPRITE n'existe pas (pas cr\xE9""\xE9"")", false) \
    X(115, Parallel_Port_Already_On, "Parallel port is already ON", "Le port parall\xE8""le est d\xE9""j\xE0"" ouvert", false) \
    X(116, Inpout32_Not_Ready, "Inpout32.dll is not ready", "Inpout32.dll n'est pas en service", false) \
    X(117, Not_A_Chain_Variable, "Only chain variable can be used", "La variable doit \xEA""tre de type chain", false) \
    X(118, Parallel_Port_Not_On, "Parallel port is not ON", "Le port parall\xE8""le n'est pas ouvert", false) \
    X(119, Parallel_Port_Already_Off, "Parallel port is already OFF", "Le port parall\xE8""le est d\xE9""j\xE0"" ferm\xE9""", false) \
    X(120, Port_Number_Out_Of_Range, "PORT number out of range", "Num\xE9""ro de PORT hors limites", false) \
    X(121, Value_Not_Above_0_And_Below_200, "Value must be greater than 0 and less than 200", "La valeur doit \xEA""tre sup\xE9""rieure \xE0"" 0 et inf\xE9""rieure \xE0"" 200", false) \
    X(122, File_Already_Used, "FILE already used", "Le FICHIER est d\xE9""j\xE0"" utilis\xE9""", false) \
    X(123, Object_3D_Cannot_Point_At_Itself, "A 3D OBJECT cannot point itself", "Un OBJECT 3D ne peut se pointer lui-m\xEA""me", false) \
    X(124, Object_3D_Has_Not_This_Father, "3D OBJECT has no father or not this father", "L'OBJET 3D n'a aucun PERE ou pas ce PERE", false) \
    X(125, Negative_Value, "Negative value", "Valeur n\xE9""gative", false) \
    X(126, Not_A_Valid_Mail_Address, "No valid mail address", "Adresse mail non valide", false) \
    X(127, Impossible_To_Send_Mail, "Impossible to send mail", "Impossible d'envoyer le mail", false) \
    X(128, Not_Correct_File_Format, "Not correct file format : ", "Format de fichier incorrect : ", true) \
    X(129, Value_Not_Between_1_And_32, "Value must be between 1 and 32", "La valeur doit \xEA""tre comprise entre 1 et 32", false) \
    X(130, Value_Not_Between_1_And_127, "Value must be between 1 and 127", "La valeur doit \xEA""tre comprise entre 1 et 127", false) \
    X(131, Midi_Output_Not_On, "MIDI output is not ON", "La sortie MIDI n'est pas ouverte", false) \
    X(132, Midi_Output_Already_On, "MIDI output is already ON", "La sortie MIDI est d\xE9""j\xE0"" ouverte", false) \
    X(133, Midi_Output_Not_Usable, "Not possible to use MIDI output", "Impossible d'utiliser la sortie MIDI", false) \
    X(134, Midi_Note_Out_Of_Range, "MIDI note out of range", "Note MIDI hors limites", false) \
    X(135, Midi_Note_Type_Out_Of_Range, "MIDI note type out of range", "Type de note MIDI hors limites", false) \
    X(136, Impossible_To_Load_Dll, "Impossible to load DLL", "Impossible de charger la DLL", false) \
    X(137, No_Dll_In_Use, "No DLL in use", "Pas de DLL utilis\xE9""e", false) \
    X(138, Dll_Already_Used, "A DLL is already used", "Une DLL est d\xE9""j\xE0"" utilis\xE9""e", false) \
    X(139, Impossible_To_Remove_Directory, "Impossible to remove directory (not empty or protected)", "Impossible de d\xE9""truire le r\xE9""pertoire (non vide ou prot\xE9""g\xE9"")", false) \
    X(140, File_Extension_Not_Bmp_Or_Jpg, "File extension must be .BMP or .JPG", "L'extension de fichier doit \xEA""tre .BMP ou .JPG", false) \
    X(141, Value_Not_Between_Minus_128_And_127, "Value must be between -128 and 127", "La valeur doit \xEA""tre comprise entre -128 et 127", false) \
    X(142, Root_Key_Already_Used, "A root key is already used", "Une cl\xE9"" principale est d\xE9""j\xE0"" utilis\xE9""e", false) \
    X(143, Root_Key_Does_Not_Exist, "Root key does not exist", "La cl\xE9"" principale n'existe pas", false) \
    X(144, No_Root_Key_In_Use, "No root key in use", "Pas de cl\xE9"" principale utilis\xE9""e", false) \
    X(145, Not_A_One_Index_Integer_Array, "Only 1 index integer array variable can be used", "La variable doit \xEA""tre de type tableau entier 1 indice", false) \
    X(146, Trace_Already_Running, "TRACE already running", "TRACE d\xE9""j\xE0"" d\xE9""marr\xE9""", false) \
    X(147, Trace_Not_Running, "TRACE not running", "TRACE pas d\xE9""marr\xE9""", false) \
    X(149, Label_Found_Several_Times, "LABEL found several times", "LABEL trouv\xE9"" plusieurs fois", false) \
    X(150, Not_Correct_Sub_Name, "Not correct SUB name", "Nom de SUB incorrect", false) \
    X(151, Sub_Name_Already_Used, "SUB name is already used", "Nom de SUB d\xE9""j\xE0"" utilis\xE9""", false) \
    X(152, End_Sub_Without_Call, "END_SUB without CALL", "END_SUB sans appel", false) \
    X(153, Dim_Local_Without_Sub, "DIM_LOCAL without SUB", "DIM_LOCAL sans SUB", false) \
    X(154, Variable_Already_A_Parameter, "Variable already declared as parameter", "Variable d\xE9""j\xE0"" d\xE9""clar\xE9""e comme param\xE8""tre", false) \
    X(155, Not_Correct_Sub_Parameter, "Not correct SUB parameter", "Param\xE8""tre incorrect de SUB", false) \
    X(156, Not_Correct_Sub_Parameter_Count, "Not correct parameter number in SUB call", "Appel de SUB avec nombre incorrect de param\xE8""tres", false) \
    X(157, Call_Of_Unknown_Sub, "Call of unknown SUB", "Appel de SUB inconnu", false) \
    X(158, Value_Greater_Than_Object_Size, "Value greater than object size", "Valeur sup\xE9""rieure \xE0"" la taille de l'objet", false) \
    X(159, Grid_With_Only_Fixed_Cells, "GRID with only fixed cells", "GRID avec uniquement des cellules fixes", false) \
    X(160, Impossible_To_Insert, "Not possible to insert", "Insertion impossible", false) \
    X(161, Unknown_Directory, "Unknown directory", "R\xE9""pertoire inconnu", false) \
    X(165, Negative_Coordinate, "Negative value for coordinate", "Coordonn\xE9""e n\xE9""gative", false) \
    X(172, No_Active_On_Click, "No active ON_CLICK for this object", "Pas de ON_CLICK actif pour cet objet", false) \
    /* end of the list */

// The second catalogue: structure and nesting errors, found before the run
// or when GOSUB and events nest too deeply. Reported without a line.
#define KESTRILON_STRUCTURE_ERRORS(X) \
    X(5, More_End_If_Than_If, "More END_IF than IF", "Plus de END_IF que de IF", false) \
    X(6, More_If_Than_End_If, "More IF than END_IF", "Plus de IF que de END_IF", false) \
    X(7, More_Else_Than_If, "More ELSE than IF", "Plus de ELSE que de IF", false) \
    X(8, More_Else_Than_End_If, "More ELSE than END_IF", "Plus de ELSE que de END_IF", false) \
    X(9, More_Next_Than_For, "More NEXT than FOR", "Plus de NEXT que de FOR", false) \
    X(10, More_For_Than_Next, "More FOR than NEXT", "Plus de FOR que de NEXT", false) \
    X(12, More_End_While_Than_While, "More END_WHILE than WHILE", "Plus de END_WHILE que de WHILE", false) \
    X(13, More_While_Than_End_While, "More WHILE than END_WHILE", "Plus de WHILE que de END_WHILE", false) \
    X(16, More_Until_Than_Repeat, "More UNTIL than REPEAT", "Plus de UNTIL que de REPEAT", false) \
    X(17, More_Repeat_Than_Until, "More REPEAT than UNTIL", "Plus de REPEAT que de UNTIL", false) \
    X(18, More_End_Select_Than_Select, "More END_SELECT than SELECT", "Plus de END_SELECT que de SELECT", false) \
    X(19, More_Select_Than_End_Select, "More SELECT than END_SELECT", "Plus de SELECT que de END_SELECT", false) \
    X(22, Error_In_Case_Value, "Error in Value after CASE", "Erreur dans la valeur apr\xE8""s CASE", false) \
    X(23, Two_Case_With_Same_Value, "Two CASE with the Same value", "Deux CASE avec la m\xEA""me valeur", false) \
    X(25, More_End_Sub_Than_Sub, "More END_SUB than SUB", "Plus de END_SUB que de SUB", false) \
    X(26, More_Sub_Than_End_Sub, "More SUB than END_SUB", "Plus de SUB que de END_SUB", false) \
    X(27, Too_Many_Nested_Gosub_Or_Events, "Too much nested GOSUB or EVENTS (more than 1000)", "Trop de GOSUB ou d'EVENEMENTS imbriqu\xE9""s (plus de 1000)", false) \
    /* end of the list */

namespace kestrilon {

// Keeps only the name and number of an entry and drops texts and detail flag: the entry for 47
// becomes "Object_Number_Out_Of_Range = 47,". The explicit values preserve the gaps in the lists,
// such as 32 and 43 in the first, and let a cast to int give the catalogue number back, which is
// how Catalogue_Entry_Of searches. The comma after the last enumerator is allowed. The parameters
// must stay in the order of the entries, as the macro matches them by position. It is undefined
// again after the two enums so that it does not reach the files that include this header.
#define KESTRILON_ERROR_ENUMERATOR(number, name, english, french, takes_detail) name = number,

// An error of the first catalogue: Raise_Error(run, Error::Object_Number_Out_Of_Range).
enum class Error : int { KESTRILON_RUN_ERRORS(KESTRILON_ERROR_ENUMERATOR) };

// An error of the second catalogue: Raise_Structure_Error(run, Structure_Error::More_Next_Than_For).
enum class Structure_Error : int { KESTRILON_STRUCTURE_ERRORS(KESTRILON_ERROR_ENUMERATOR) };

#undef KESTRILON_ERROR_ENUMERATOR

} // namespace kestrilon
