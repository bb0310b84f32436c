      ******************************************************************
      *                                                                *
      *  DO NOT EDIT!  : Created by GUI Quorvel panel editor.          *
      *                                                                *
      *  DO NOT EDIT!  : Use the GUI Quorvel panel editor to           *
      *                : maintain this file.  NEVER use a text         *
      *                : editor to modify it!!!                        *
      *                                                                *
      *                : This file is your panel source code.          *
      *                : Store it in a safe place with the             *
      *                : rest of your application source code.         *
      *                : If lost, there is no means of recovery.       *
      *                                                                *
      ******************************************************************
      *:-            Panel Name: QXVERT2     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3187           *
      *:-            RuntimeRev: 9           Fields...: 6              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXVERT2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXVERT2-1-HEADER.
             10  QXVERT2-CURRENT-PANELSET.
               15  QXVERT2-PANEL-NAME        PIC X(8) VALUE 'QXVERT2'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXVERT2-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT2-EVENT-AUTO-RETURN            VALUE 0.
               88  QXVERT2-EVENT-INACTIVATED            VALUE 8901.
               88  QXVERT2-EVENT-ACTIVATED              VALUE 8900.
               88  QXVERT2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXVERT2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXVERT2-TO-OPTIONS                   VALUE 12.
               88  QXVERT2-TO-EXECUTION                 VALUE 13.
               88  QXVERT2-MENU-OPEN                    VALUE 6.
               88  QXVERT2-MENU-SAVE                    VALUE 7.
               88  QXVERT2-MENU-SAVE-AS                 VALUE 11.
               88  QXVERT2-MENU-EXIT                    VALUE 8.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXVERT2-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QXVERT2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXVERT2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXVERT2-DO-CLOSE                     VALUE 2.
               88  QXVERT2-DO-MINIMIZE                  VALUE 3.
               88  QXVERT2-DO-MAXIMIZE                  VALUE 4.
               88  QXVERT2-DO-RESTORE                   VALUE 5.
               88  QXVERT2-DO-ACTIVATE                  VALUE 6.
               88  QXVERT2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXVERT2-ACTIVATED-PANELSET.
               15  QXVERT2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXVERT2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXVERT2-HWND                PIC X(4) VALUE LOW-VALUES.
             10  QXVERT2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 6.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QXVERT2-ACTIVE-FIELD-DATA.
               15  QXVERT2-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  QXVERT2-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QXVERT2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXVERT2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXVERT2-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXVERT2-MESSAGE-BEEP-RED             VALUE 41.
               88  QXVERT2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXVERT2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXVERT2-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXVERT2-MESSAGE-SILENT-RED           VALUE 51.
               88  QXVERT2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXVERT2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXVERT2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXVERT2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXVERT2-SIZE-POSITION.
      *                         : In Pixels
               15  QXVERT2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXVERT2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXVERT2-WIDTH            PIC S9(9) COMP-5 VALUE 488.
               15  QXVERT2-HEIGHT           PIC S9(9) COMP-5 VALUE 224.

           05  QXVERT2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QXVERT2-ATTRIBUTE-TABLE PIC X(30) VALUE LOW-VALUES.

      *                         : Use these attributes to set and
      *                         : get the status of fields.
      *                         : Values are as follows:
      *                         : fieldname-P   (process)
      *                         :    A Indicates the active field
      *                         :    C SET the active field
      *                         :    E Marks field in error.
      *                         :    H Field caused hot-exit.
      *                         :    F Field caused hot-entry.
      *                         :    I SET the active field
      *                         :      and sets insert point to
      *                         :      QXVERT2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QXVERT2-ATTRIBUTE-TABLE.
               15  PROJECT-FILE-A.
                 20  PROJECT-FILE-P                   PIC X.
                 20  PROJECT-FILE-C                   PIC S9(4) COMP-5.
                 20  PROJECT-FILE-O                   PIC X.
                 20  PROJECT-FILE-M                   PIC X.
               15  SOURCE-DIRECTORY-A.
                 20  SOURCE-DIRECTORY-P               PIC X.
                 20  SOURCE-DIRECTORY-C               PIC S9(4) COMP-5.
                 20  SOURCE-DIRECTORY-O               PIC X.
                 20  SOURCE-DIRECTORY-M               PIC X.
               15  PANEL-LIBRARY-A.
                 20  PANEL-LIBRARY-P                  PIC X.
                 20  PANEL-LIBRARY-C                  PIC S9(4) COMP-5.
                 20  PANEL-LIBRARY-O                  PIC X.
                 20  PANEL-LIBRARY-M                  PIC X.
               15  OUTPUT-DIRECTORY-A.
                 20  OUTPUT-DIRECTORY-P               PIC X.
                 20  OUTPUT-DIRECTORY-C               PIC S9(4) COMP-5.
                 20  OUTPUT-DIRECTORY-O               PIC X.
                 20  OUTPUT-DIRECTORY-M               PIC X.
               15  SCRIPT-FILE-A.
                 20  SCRIPT-FILE-P                    PIC X.
                 20  SCRIPT-FILE-C                    PIC S9(4) COMP-5.
                 20  SCRIPT-FILE-O                    PIC X.
                 20  SCRIPT-FILE-M                    PIC X.
               15  SOURCE-PATTERN-A.
                 20  SOURCE-PATTERN-P                 PIC X.
                 20  SOURCE-PATTERN-C                 PIC S9(4) COMP-5.
                 20  SOURCE-PATTERN-O                 PIC X.
                 20  SOURCE-PATTERN-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QXVERT2-ATTRIBUTE-TABLE.
               15  QXVERT2-ATTRIBUTE-BLOCK
                                       OCCURS 6 INDEXED QXVERT2-IDX.
                 20  QXVERT2-FIELD-PAINT              PIC X.
                 20  QXVERT2-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  QXVERT2-FIELD-OPTION             PIC X.
                 20  QXVERT2-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Text Strings:
      *                         :  These strings are multi-lingual
      *                         :  text for the various parts of your
      *                         :  panel.  Values may be changed at
      *                         :  run time. Layout and size may not.
      *                         :
      *                         :  References to these fields must
      *                         :  be qualified if more than one
      *                         :  language is supported.  Example:
      *                                MOVE 'Oui' TO H--YESNO OF
      *                                              PANEL-FRENCH.
      *                         :---------------------------------------
             10  QXVERT2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(11) VALUE
              'Directories'.
               15  M--TO-OPTIONS                     PIC X(18) VALUE
              'Conversion Options'.
               15  M--TO-EXECUTION                   PIC X(18) VALUE
              'Execution Controls'.
               15  M--MENU-0003                      PIC X(5) VALUE
              '&File'.
               15  M--MENU-OPEN                      PIC X(5) VALUE
              '&Open'.
               15  M--MENU-SAVE                      PIC X(5) VALUE
              '&Save'.
               15  M--MENU-SAVE-AS                   PIC X(7) VALUE
              'Save&As'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              'E&xit'.
               15  C--CTL-0001                       PIC X(154) VALUE
              'Locations of the files to be converted, location of th' &
              'e output files, and an (optional) script file.  Save y' &
              'our settings using "SaveAs" on the File menu. '.
               15  C--CTL-0002                       PIC X(13) VALUE
              'PROJECT File:'.
               15  C--CTL-0004                       PIC X(59) VALUE
              'Directory containing the COBOL source code to be conve' &
              'rted:'.
               15  C--CTL-0006                       PIC X(121) VALUE
              'Selection pattern for your COBOL programs in this subd' &
              'irectory (e.g., *.COB), used to restrict the files to ' &
              'be converted.'.
               15  C--CTL-0008                       PIC X(87) VALUE
              'Quorvel panel library to convert.  Specify the complet' &
              'e path, file name, and extension.'.
               15  C--CTL-0010                       PIC X(105) VALUE
              'Output directory for converted programs and window def' &
              'initions.  It will be created if it does not exist.'.
               15  C--CTL-0012                       PIC X(97) VALUE
              'Conversion script file.  Specify the complete path, fi' &
              'le name, and extension, which must be .SCR.'.
               15  C--CTL-0014                       PIC X(18) VALUE
              'Conversion Options'.
               15  C--CTL-0015                       PIC X(18) VALUE
              'Execution Controls'.
               15  H--PROJECT-FILE                   PIC X(57) VALUE
              'The name of your project profile where settings are sa' &
              'ved'.
               15  H--SOURCE-DIRECTORY               PIC X(87) VALUE
              'Copybooks and Programs should not be in the same direc' &
              'tory if using the same extension.'.
               15  H--PANEL-LIBRARY                  PIC X(41) VALUE
              'editmask.seq must be located here as well'.
               15  H--OUTPUT-DIRECTORY               PIC X(43) VALUE
              'A directory structure will be created here.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXVERT2-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXVERT2-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXVERT2-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QXVERT2-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXVERT2-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXVERT2-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXVERT2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFB3050000A50200000100A0040000010000002D050000859A04' &
            X'0000CC0381AE0381AE27C232010000320100003801000062010000' &
            X'BC010000E0010000E0010000E00100000A0200000A020000B105'.
           05  FILLER                                PIC X(80) VALUE
            X'0000B105000025050000B1050000B1050000B1050000B1052E8101' &
            X'03819A03810103830F00060381070781240381240A8640E8010000' &
            X'E01781070381032B810103830B000C038312001E038312003003'.
           05  FILLER                                PIC X(80) VALUE
            X'83050035038305003A038305003F0383070046038305004B03839A' &
            X'00E503810D0781F203813B07852D010000790785A6010000570785' &
            X'FD010000690785660200006107A3C70200001200D90200001200'.
           05  FILLER                                PIC X(80) VALUE
            X'EB02000039002403000057007B0300002900A40300002B37810711' &
            X'81080381080385D801000010058201500F81071181080381200381' &
            X'3C038108058201500F81010781010383FF000103814603811E03'.
           05  FILLER                                PIC X(80) VALUE
            X'859A0100000C0384880880500D834100071181080381300385D801' &
            X'000008058201500F81010886010000FF000203810803813A0385D8' &
            X'0100000C0384880081500D8341000711810803814C0385D80100'.
           05  FILLER                                PIC X(80) VALUE
            X'0010058201500F81010787FC04000032000603810803815E0381C8' &
            X'03810C0384880081500D834100071181080381700385D801000008' &
            X'058201500F81010787FF010000FF000303810803817A0385D801'.
           05  FILLER                                PIC X(80) VALUE
            X'00000C0384800081500D8341000711810803818C0385D801000008' &
            X'058201500F81010787FE020000FF00040381080381960385D80100' &
            X'000C0384800081500D834100071181080381A80385D801000008'.
           05  FILLER                                PIC X(80) VALUE
            X'058201500F81010787FD030000FF00050381080381B20385D80100' &
            X'000C0384800081500D834100080F830100080381CA03815A03810E' &
            X'058201500F81080F830200680381CA03815A03810E058201500F'.
           05  FILLER                                PIC X(37) VALUE
            X'8338310C118338310D118230310481100D83303206118330320711' &
            X'8330320B118330320813'.

      *                          : Unused but still required in call.  *
       01  QXVERT2-3.
           05  FILLER                         PIC X.


       01  QXVERT2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PROJECT-FILE                   PIC X(255) VALUE SPACE.
           05  SOURCE-DIRECTORY               PIC X(255) VALUE SPACE.
           05  PANEL-LIBRARY                  PIC X(255) VALUE SPACE.
           05  OUTPUT-DIRECTORY               PIC X(255) VALUE SPACE.
           05  SCRIPT-FILE                    PIC X(255) VALUE SPACE.
           05  SOURCE-PATTERN                 PIC X(50) VALUE '*.cob'.
      *
