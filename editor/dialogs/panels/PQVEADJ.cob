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
      *:-            Panel Name: PQVEADJ     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 4113           *
      *:-            RuntimeRev: 9           Fields...: 37             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEADJ-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEADJ-1-HEADER.
             10  PQVEADJ-CURRENT-PANELSET.
               15  PQVEADJ-PANEL-NAME        PIC X(8) VALUE 'PQVEADJ'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEADJ-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEADJ-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PQVEADJ-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEADJ-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEADJ-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEADJ-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEADJ-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEADJ-APPLY                        VALUE 1.
               88  PQVEADJ-UNDO                         VALUE 3.
               88  PQVEADJ-EXIT                         VALUE 2.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEADJ-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 ADJ-ROWS-H                     VALUE 1020.
               88 ADJ-COLUMNS-H                  VALUE 1021.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEADJ-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEADJ-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEADJ-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEADJ-DO-CLOSE                     VALUE 2.
               88  PQVEADJ-DO-MINIMIZE                  VALUE 3.
               88  PQVEADJ-DO-MAXIMIZE                  VALUE 4.
               88  PQVEADJ-DO-RESTORE                   VALUE 5.
               88  PQVEADJ-DO-ACTIVATE                  VALUE 6.
               88  PQVEADJ-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEADJ-ACTIVATED-PANELSET.
               15  PQVEADJ-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEADJ-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEADJ-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PQVEADJ-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 37.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEADJ-ACTIVE-FIELD-DATA.
               15  PQVEADJ-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PQVEADJ-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEADJ-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEADJ-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEADJ-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEADJ-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEADJ-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEADJ-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEADJ-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEADJ-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEADJ-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEADJ-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEADJ-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEADJ-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEADJ-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEADJ-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEADJ-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEADJ-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEADJ-WIDTH            PIC S9(9) COMP-5 VALUE 282.
               15  PQVEADJ-HEIGHT           PIC S9(9) COMP-5 VALUE 336.

           05  PQVEADJ-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEADJ-ATTRIBUTE-TABLE PIC X(185) VALUE LOW-VALUES.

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
      *                         :      PQVEADJ-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEADJ-ATTRIBUTE-TABLE.
               15  ADJ-VERT-NONE-A.
                 20  ADJ-VERT-NONE-P                  PIC X.
                 20  ADJ-VERT-NONE-C                  PIC S9(4) COMP-5.
                 20  ADJ-VERT-NONE-O                  PIC X.
                 20  ADJ-VERT-NONE-M                  PIC X.
               15  ADJ-HOR-NONE-A.
                 20  ADJ-HOR-NONE-P                   PIC X.
                 20  ADJ-HOR-NONE-C                   PIC S9(4) COMP-5.
                 20  ADJ-HOR-NONE-O                   PIC X.
                 20  ADJ-HOR-NONE-M                   PIC X.
               15  ADJ-TOP-A.
                 20  ADJ-TOP-P                        PIC X.
                 20  ADJ-TOP-C                        PIC S9(4) COMP-5.
                 20  ADJ-TOP-O                        PIC X.
                 20  ADJ-TOP-M                        PIC X.
               15  ADJ-LEFT-A.
                 20  ADJ-LEFT-P                       PIC X.
                 20  ADJ-LEFT-C                       PIC S9(4) COMP-5.
                 20  ADJ-LEFT-O                       PIC X.
                 20  ADJ-LEFT-M                       PIC X.
               15  ADJ-BOTTOM-A.
                 20  ADJ-BOTTOM-P                     PIC X.
                 20  ADJ-BOTTOM-C                     PIC S9(4) COMP-5.
                 20  ADJ-BOTTOM-O                     PIC X.
                 20  ADJ-BOTTOM-M                     PIC X.
               15  ADJ-RIGHT-A.
                 20  ADJ-RIGHT-P                      PIC X.
                 20  ADJ-RIGHT-C                      PIC S9(4) COMP-5.
                 20  ADJ-RIGHT-O                      PIC X.
                 20  ADJ-RIGHT-M                      PIC X.
               15  ADJ-HOR-SPACE-NONE-A.
                 20  ADJ-HOR-SPACE-NONE-P             PIC X.
                 20  ADJ-HOR-SPACE-NONE-C             PIC S9(4) COMP-5.
                 20  ADJ-HOR-SPACE-NONE-O             PIC X.
                 20  ADJ-HOR-SPACE-NONE-M             PIC X.
               15  ADJ-VERT-SPACE-NONE-A.
                 20  ADJ-VERT-SPACE-NONE-P            PIC X.
                 20  ADJ-VERT-SPACE-NONE-C            PIC S9(4) COMP-5.
                 20  ADJ-VERT-SPACE-NONE-O            PIC X.
                 20  ADJ-VERT-SPACE-NONE-M            PIC X.
               15  ADJ-SPACE-LEFT-A.
                 20  ADJ-SPACE-LEFT-P                 PIC X.
                 20  ADJ-SPACE-LEFT-C                 PIC S9(4) COMP-5.
                 20  ADJ-SPACE-LEFT-O                 PIC X.
                 20  ADJ-SPACE-LEFT-M                 PIC X.
               15  ADJ-VERT-GAP-TO-A.
                 20  ADJ-VERT-GAP-TO-P                PIC X.
                 20  ADJ-VERT-GAP-TO-C                PIC S9(4) COMP-5.
                 20  ADJ-VERT-GAP-TO-O                PIC X.
                 20  ADJ-VERT-GAP-TO-M                PIC X.
               15  ADJ-HOR-GAP-A.
                 20  ADJ-HOR-GAP-P                    PIC X.
                 20  ADJ-HOR-GAP-C                    PIC S9(4) COMP-5.
                 20  ADJ-HOR-GAP-O                    PIC X.
                 20  ADJ-HOR-GAP-M                    PIC X.
               15  ADJ-VERT-GAP-A.
                 20  ADJ-VERT-GAP-P                   PIC X.
                 20  ADJ-VERT-GAP-C                   PIC S9(4) COMP-5.
                 20  ADJ-VERT-GAP-O                   PIC X.
                 20  ADJ-VERT-GAP-M                   PIC X.
               15  ADJ-HEIGHT-NONE-A.
                 20  ADJ-HEIGHT-NONE-P                PIC X.
                 20  ADJ-HEIGHT-NONE-C                PIC S9(4) COMP-5.
                 20  ADJ-HEIGHT-NONE-O                PIC X.
                 20  ADJ-HEIGHT-NONE-M                PIC X.
               15  ADJ-WIDTH-NONE-A.
                 20  ADJ-WIDTH-NONE-P                 PIC X.
                 20  ADJ-WIDTH-NONE-C                 PIC S9(4) COMP-5.
                 20  ADJ-WIDTH-NONE-O                 PIC X.
                 20  ADJ-WIDTH-NONE-M                 PIC X.
               15  ADJ-SHORTEST-A.
                 20  ADJ-SHORTEST-P                   PIC X.
                 20  ADJ-SHORTEST-C                   PIC S9(4) COMP-5.
                 20  ADJ-SHORTEST-O                   PIC X.
                 20  ADJ-SHORTEST-M                   PIC X.
               15  ADJ-WIDEST-A.
                 20  ADJ-WIDEST-P                     PIC X.
                 20  ADJ-WIDEST-C                     PIC S9(4) COMP-5.
                 20  ADJ-WIDEST-O                     PIC X.
                 20  ADJ-WIDEST-M                     PIC X.
               15  ADJ-TALLEST-A.
                 20  ADJ-TALLEST-P                    PIC X.
                 20  ADJ-TALLEST-C                    PIC S9(4) COMP-5.
                 20  ADJ-TALLEST-O                    PIC X.
                 20  ADJ-TALLEST-M                    PIC X.
               15  ADJ-NARROWEST-A.
                 20  ADJ-NARROWEST-P                  PIC X.
                 20  ADJ-NARROWEST-C                  PIC S9(4) COMP-5.
                 20  ADJ-NARROWEST-O                  PIC X.
                 20  ADJ-NARROWEST-M                  PIC X.
               15  ADJ-OVERRIDE-LOCKS-A.
                 20  ADJ-OVERRIDE-LOCKS-P             PIC X.
                 20  ADJ-OVERRIDE-LOCKS-C             PIC S9(4) COMP-5.
                 20  ADJ-OVERRIDE-LOCKS-O             PIC X.
                 20  ADJ-OVERRIDE-LOCKS-M             PIC X.
               15  ADJ-ROWS-A.
                 20  ADJ-ROWS-P                       PIC X.
                 20  ADJ-ROWS-C                       PIC S9(4) COMP-5.
                 20  ADJ-ROWS-O                       PIC X.
                 20  ADJ-ROWS-M                       PIC X.
               15  ADJ-COLUMNS-A.
                 20  ADJ-COLUMNS-P                    PIC X.
                 20  ADJ-COLUMNS-C                    PIC S9(4) COMP-5.
                 20  ADJ-COLUMNS-O                    PIC X.
                 20  ADJ-COLUMNS-M                    PIC X.
               15  ADJ-STATICS-A.
                 20  ADJ-STATICS-P                    PIC X.
                 20  ADJ-STATICS-C                    PIC S9(4) COMP-5.
                 20  ADJ-STATICS-O                    PIC X.
                 20  ADJ-STATICS-M                    PIC X.
               15  ADJ-GROUPS-A.
                 20  ADJ-GROUPS-P                     PIC X.
                 20  ADJ-GROUPS-C                     PIC S9(4) COMP-5.
                 20  ADJ-GROUPS-O                     PIC X.
                 20  ADJ-GROUPS-M                     PIC X.
               15  ADJ-LINES-A.
                 20  ADJ-LINES-P                      PIC X.
                 20  ADJ-LINES-C                      PIC S9(4) COMP-5.
                 20  ADJ-LINES-O                      PIC X.
                 20  ADJ-LINES-M                      PIC X.
               15  ADJ-BIG-A.
                 20  ADJ-BIG-P                        PIC X.
                 20  ADJ-BIG-C                        PIC S9(4) COMP-5.
                 20  ADJ-BIG-O                        PIC X.
                 20  ADJ-BIG-M                        PIC X.
               15  ADJ-SKIP-A.
                 20  ADJ-SKIP-P                       PIC X.
                 20  ADJ-SKIP-C                       PIC S9(4) COMP-5.
                 20  ADJ-SKIP-O                       PIC X.
                 20  ADJ-SKIP-M                       PIC X.
               15  ADJ-ONLY-A.
                 20  ADJ-ONLY-P                       PIC X.
                 20  ADJ-ONLY-C                       PIC S9(4) COMP-5.
                 20  ADJ-ONLY-O                       PIC X.
                 20  ADJ-ONLY-M                       PIC X.
               15  ADJ-FIT-TEXT-A.
                 20  ADJ-FIT-TEXT-P                   PIC X.
                 20  ADJ-FIT-TEXT-C                   PIC S9(4) COMP-5.
                 20  ADJ-FIT-TEXT-O                   PIC X.
                 20  ADJ-FIT-TEXT-M                   PIC X.
               15  ADJ-SPACE-RIGHT-A.
                 20  ADJ-SPACE-RIGHT-P                PIC X.
                 20  ADJ-SPACE-RIGHT-C                PIC S9(4) COMP-5.
                 20  ADJ-SPACE-RIGHT-O                PIC X.
                 20  ADJ-SPACE-RIGHT-M                PIC X.
               15  ADJ-KEEP-INSIDE-A.
                 20  ADJ-KEEP-INSIDE-P                PIC X.
                 20  ADJ-KEEP-INSIDE-C                PIC S9(4) COMP-5.
                 20  ADJ-KEEP-INSIDE-O                PIC X.
                 20  ADJ-KEEP-INSIDE-M                PIC X.
               15  ADJ-TEXT-SIDE-A.
                 20  ADJ-TEXT-SIDE-P                  PIC X.
                 20  ADJ-TEXT-SIDE-C                  PIC S9(4) COMP-5.
                 20  ADJ-TEXT-SIDE-O                  PIC X.
                 20  ADJ-TEXT-SIDE-M                  PIC X.
               15  ADJ-MARGINS-A.
                 20  ADJ-MARGINS-P                    PIC X.
                 20  ADJ-MARGINS-C                    PIC S9(4) COMP-5.
                 20  ADJ-MARGINS-O                    PIC X.
                 20  ADJ-MARGINS-M                    PIC X.
               15  ADJ-MARGIN-HOR-A.
                 20  ADJ-MARGIN-HOR-P                 PIC X.
                 20  ADJ-MARGIN-HOR-C                 PIC S9(4) COMP-5.
                 20  ADJ-MARGIN-HOR-O                 PIC X.
                 20  ADJ-MARGIN-HOR-M                 PIC X.
               15  ADJ-MARGIN-VERT-A.
                 20  ADJ-MARGIN-VERT-P                PIC X.
                 20  ADJ-MARGIN-VERT-C                PIC S9(4) COMP-5.
                 20  ADJ-MARGIN-VERT-O                PIC X.
                 20  ADJ-MARGIN-VERT-M                PIC X.
               15  ADJ-FIT-BUTTONS-A.
                 20  ADJ-FIT-BUTTONS-P                PIC X.
                 20  ADJ-FIT-BUTTONS-C                PIC S9(4) COMP-5.
                 20  ADJ-FIT-BUTTONS-O                PIC X.
                 20  ADJ-FIT-BUTTONS-M                PIC X.
               15  ADJ-FIT-RADIOS-A.
                 20  ADJ-FIT-RADIOS-P                 PIC X.
                 20  ADJ-FIT-RADIOS-C                 PIC S9(4) COMP-5.
                 20  ADJ-FIT-RADIOS-O                 PIC X.
                 20  ADJ-FIT-RADIOS-M                 PIC X.
               15  ADJ-FIT-CHECKS-A.
                 20  ADJ-FIT-CHECKS-P                 PIC X.
                 20  ADJ-FIT-CHECKS-C                 PIC S9(4) COMP-5.
                 20  ADJ-FIT-CHECKS-O                 PIC X.
                 20  ADJ-FIT-CHECKS-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEADJ-ATTRIBUTE-TABLE.
               15  PQVEADJ-ATTRIBUTE-BLOCK
                                       OCCURS 37 INDEXED PQVEADJ-IDX.
                 20  PQVEADJ-FIELD-PAINT              PIC X.
                 20  PQVEADJ-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PQVEADJ-FIELD-OPTION             PIC X.
                 20  PQVEADJ-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVEADJ-MENU-SWITCHES VALUE SPACE.
               15  PQVEADJ-DIS-UNDO                   PIC X.
                 88  PQVEADJ-UNDO-DISABLED            VALUE 'Y'.
                 88  PQVEADJ-UNDO-ENABLED             VALUE ' '.
                 88  PQVEADJ-UNDO-FOCUSED             VALUE 'F'.
               15  FILLER                             PIC X.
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
             10  PQVEADJ-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(14) VALUE
              'Align Controls'.
               15  M--APPLY                          PIC X(5) VALUE
              'Apply'.
               15  M--UNDO                           PIC X(4) VALUE
              'Undo'.
               15  M--EXIT                           PIC X(4) VALUE
              'Exit'.
               15  C--ADJ-ROWS                       PIC X(32) VALUE
              'Adjust controls arranged in Rows'.
               15  C--CTL-0002                       PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(2) VALUE
              'OR'.
               15  C--ADJ-COLUMNS                    PIC X(35) VALUE
              'Adjust controls arranged in Columns'.
               15  C--CTL-0004                       PIC X(18) VALUE
              'Vertical Alignment'.
               15  C--ADJ-VERT-NONE                  PIC X(30) VALUE
              "Don't Align Vertical Positions".
               15  C--ADJ-TOP                        PIC X(15) VALUE
              'Align Top Edges'.
               15  C--ADJ-BOTTOM                     PIC X(18) VALUE
              'Align Bottom Edges'.
               15  C--CTL-0008                       PIC X(20) VALUE
              'Horizontal Alignment'.
               15  C--ADJ-HOR-NONE                   PIC X(32) VALUE
              "Don't Align Horizontal Positions".
               15  C--ADJ-LEFT                       PIC X(16) VALUE
              'Align Left Edges'.
               15  C--ADJ-RIGHT                      PIC X(17) VALUE
              'Align Right Edges'.
               15  C--CTL-0012                       PIC X(18) VALUE
              'Horizontal Spacing'.
               15  C--ADJ-HOR-SPACE-NONE             PIC X(31) VALUE
              "Don't Adjust Horizontal Spacing".
               15  C--ADJ-SPACE-LEFT                 PIC X(20) VALUE
              'Adjust from the Left'.
               15  C--ADJ-SPACE-RIGHT                PIC X(5) VALUE
              'Right'.
               15  C--CTL-0017                       PIC X(16) VALUE
              'Dialog Box Units'.
               15  C--CTL-0018                       PIC X(16) VALUE
              'Vertical Spacing'.
               15  C--ADJ-VERT-SPACE-NONE            PIC X(29) VALUE
              "Don't Adjust Vertical Spacing".
               15  C--ADJ-VERT-GAP-TO                PIC X(25) VALUE
              'Adjust Vertical Gap to...'.
               15  C--CTL-0022                       PIC X(16) VALUE
              'Dialog Box Units'.
               15  C--CTL-0023                       PIC X(20) VALUE
              'Adjust Control Sizes'.
               15  C--CTL-0024                       PIC X(17) VALUE
              'Vertical Matching'.
               15  C--ADJ-HEIGHT-NONE                PIC X(19) VALUE
              "Don't Adjust Height".
               15  C--ADJ-SHORTEST                   PIC X(14) VALUE
              'Match Shortest'.
               15  C--ADJ-TALLEST                    PIC X(13) VALUE
              'Match Tallest'.
               15  C--CTL-0028                       PIC X(19) VALUE
              'Horizontal Matching'.
               15  C--ADJ-WIDTH-NONE                 PIC X(18) VALUE
              "Don't Adjust Width".
               15  C--ADJ-WIDEST                     PIC X(12) VALUE
              'Match Widest'.
               15  C--ADJ-NARROWEST                  PIC X(15) VALUE
              'Match Narrowest'.
               15  C--CTL-0032                       PIC X(45) VALUE
              'Resize these just big enough to hold the text'.
               15  C--ADJ-FIT-BUTTONS                PIC X(11) VALUE
              'PushButtons'.
               15  C--ADJ-FIT-RADIOS                 PIC X(13) VALUE
              'Radio Buttons'.
               15  C--ADJ-FIT-CHECKS                 PIC X(10) VALUE
              'CheckBoxes'.
               15  C--ADJ-FIT-TEXT                   PIC X(4) VALUE
              'Text'.
               15  C--ADJ-TEXT-SIDE                  PIC X(40) VALUE
              'Match Checkbox/Radiobutton text location'.
               15  C--CTL-0038                       PIC X(12) VALUE
              'Operate Upon'.
               15  C--ADJ-SKIP                       PIC X(10) VALUE
              'Skip these'.
               15  C--ADJ-ONLY                       PIC X(10) VALUE
              'Only these'.
               15  C--ADJ-BIG                        PIC X(12) VALUE
              'Big Controls'.
               15  C--ADJ-STATICS                    PIC X(11) VALUE
              'Static Text'.
               15  C--ADJ-GROUPS                     PIC X(11) VALUE
              'Group Boxes'.
               15  C--ADJ-LINES                      PIC X(5) VALUE
              'Lines'.
               15  C--ADJ-OVERRIDE-LOCKS             PIC X(22) VALUE
              'Override Locked Fields'.
               15  C--CTL-0046                       PIC X(22) VALUE
              'Controls in Groupboxes'.
               15  C--ADJ-KEEP-INSIDE                PIC X(29) VALUE
              'Keep groupbox contents inside'.
               15  C--ADJ-MARGINS                    PIC X(24) VALUE
              'Enforce groupbox margins'.
               15  C--CTL-0049                       PIC X(3) VALUE
              'Hor'.
               15  C--CTL-0051                       PIC X(4) VALUE
              'Vert'.
               15  C--CTL-0053                       PIC X(5) VALUE
              'Apply'.
               15  C--CTL-0054                       PIC X(4) VALUE
              'Undo'.
               15  C--CTL-0055                       PIC X(4) VALUE
              'Exit'.
               15  H--ADJ-TOP                        PIC X(83) VALUE
              'Rows composed of dissimilar types of contols look bett' &
              'er with aligned Bottom edges.'.
               15  H--ADJ-BOTTOM                     PIC X(83) VALUE
              'Rows composed of dissimilar types of contols look bett' &
              'er with aligned Bottom edges.'.
               15  H--ADJ-BIG                        PIC X(74) VALUE
              'ComboBoxes, ListBoxes, Listviews, Treevies, and Images' &
              ' will not be resized'.
               15  H--ADJ-SKIP                       PIC X(66) VALUE
              'Causes the selected control types to be exempt from Re' &
              'size or Move'.
               15  H--ADJ-ONLY                       PIC X(63) VALUE
              'Causes Resize/Move to acto only upon the selected cont' &
              'rol types'.
               15  H--ADJ-FIT-TEXT                   PIC X(38) VALUE
              'Multiline Static Text will be skipped.'.
               15  H--ADJ-KEEP-INSIDE                PIC X(71) VALUE
              "Don't let reformatting move controls outside of groupb" &
              "oxs (Recommended)".
               15  H--ADJ-TEXT-SIDE                  PIC X(86) VALUE
              'When Alligning Radio Buttons or Check Boxes flip text ' &
              'position to match. (Recommended)'.
               15  H--ADJ-FIT-BUTTONS                PIC X(81) VALUE
              'Makes buttons the recommended size to accomodate text.' &
              ' (Not valid for Multiline).'.
               15  H--ADJ-FIT-RADIOS                 PIC X(31) VALUE
              'Not valid for Multi-Line labels'.
               15  H--ADJ-FIT-CHECKS                 PIC X(31) VALUE
              'Not valid for Multi-Line labels'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEADJ-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEADJ-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEADJ-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEADJ-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEADJ-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEADJ-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEADJ-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF250F0000330800000200B4070000010000002900000089AE07' &
            X'000069010000AE0381AE0382670122C23201000032010000380100' &
            X'004A010000940200007203000072030000720300008403000084'.
           05  FILLER                                PIC X(80) VALUE
            X'030000230F0000230F0000E70E0000230F0000230F0000230F0000' &
            X'230F2E810103815603810103833700250381030781630381630889' &
            X'08C8001A01000050011681032F810103830E000F038305001403'.
           05  FILLER                                PIC X(80) VALUE
            X'83040018038304001C038320003C03830400400383230063038312' &
            X'007503831E009303830F00A203831200B403831400C803832000E8' &
            X'03831000F8039911000901000012001B0100001F003A01000014'.
           05  FILLER                                PIC X(80) VALUE
            X'004E010000050797530100001000630100001000730100001D0090' &
            X'0100001907FFA90100001000B90100001400CD0100001100DE0100' &
            X'001300F10100000E00FF0100000D000C02000013001F02000012'.
           05  FILLER                                PIC X(80) VALUE
            X'00310200000C003D0200000F004C0200002D00790200000B008402' &
            X'00000D00910200000A009B02000004009F0200002800C70200000C' &
            X'00D30200000A00DD0200000A00E70200000C00F30200000B00FE'.
           05  FILLER                                PIC X(80) VALUE
            X'A80200000B000903000005000E03000016002403000016003A0300' &
            X'001D005703000018006F0300000307857203000004079176030000' &
            X'05007B03000004007F030000040D8583030000530785D6030000'.
           05  FILLER                                PIC X(80) VALUE
            X'537397290400004A00730400004200B50400003F00F40400002607' &
            X'8B1A050000470061050000561391B70500005100080600001F0027' &
            X'0600001F13810407811603830100140381080381040381C80381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384090003500B85800041000711810803810E03812803811005' &
            X'8201500F8104078117038301001503810803811E0381C803810A03' &
            X'84090001500B85800041000A11810403812C03818603812E0384'.
           05  FILLER                                PIC X(80) VALUE
            X'070001500F8104078101038301000103810A03813603817C03810A' &
            X'0384090003500D83410004078103038301000303810A0381420381' &
            X'7C03810A0384090001500D83410004078105038301000503810A'.
           05  FILLER                                PIC X(80) VALUE
            X'03814E03817C03810A0384090001500D8341000A11818E03812C03' &
            X'818803812E0384070001500F810407810203830100020381940381' &
            X'3603817E03810A0384090003500D834100040781040383010004'.
           05  FILLER                                PIC X(80) VALUE
            X'03819403814203817E03810A0384090001500D8341000407810603' &
            X'8301000603819403814E03817E03810A0384090001500D8341000A' &
            X'11810403815E03818603813A0384070001500F81040781070383'.
           05  FILLER                                PIC X(80) VALUE
            X'01000703810A03816703817C03810A0384090003500D8341000407' &
            X'8109038301000903810A03817303817C03810A0384090001500D83' &
            X'41000407811F038301001D03810A03817F03817C03810A038409'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500D8341000107810B038302000B03810A03818B0381140381' &
            X'0C0384800081500D8341000711812203818D03815A038108058201' &
            X'500F810A11818E03815E03818803813A0384070001500F810407'.
           05  FILLER                                PIC X(80) VALUE
            X'8108038301000803819403816803817E03810A0384090003500D83' &
            X'41000407810A038301000A03819403817403817E03810A03840900' &
            X'01500D8341000107810D038302000C03819403818B0381140381'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0384800081500D834100071181AC03818D03815A038108058201' &
            X'500F810A11810403819C038512010000620384070001500F810A11' &
            X'81080381A603818203812E0384070001500F810407810F038301'.
           05  FILLER                                PIC X(80) VALUE
            X'000D03810E0381B003817803810A0384090003500D834100040781' &
            X'11038301000F03810E0381BC03817803810A0384090001500D8341' &
            X'0004078113038301001103810E0381C803817803810A03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'01500D8341000A1181900381A603818203812E0384070001500F81' &
            X'04078110038301000E0381960381B003817803810A038409000350' &
            X'0D8341000407811203830100100381960381BC03817803810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84090001500D8341000407811403830100120381960381C8038178' &
            X'03810A0384090001500D8341000A1181080381D603850A01000018' &
            X'0384070001500F8102078127038301002303810E0381E003813C'.
           05  FILLER                                PIC X(80) VALUE
            X'03810A0384030001500D83410002078128038301002403814E0381' &
            X'E003814003810A0384030001500D83410002078129038301002503' &
            X'81920381E003813C03810A0384030001500D8341000207811E03'.
           05  FILLER                                PIC X(80) VALUE
            X'8301001C0381D20381E003813C03810A0384030001500D83410002' &
            X'078121038301001F03810E0381F10381DC03810A0384030001500D' &
            X'8341000A118104038502010000860381380384070001500F8104'.
           05  FILLER                                PIC X(80) VALUE
            X'07811C038301001A03810A03850C0100003C03810A038409000350' &
            X'0D8341000407811D038301001B03814803850C0100003C03810A03' &
            X'84090001500D8341000207811B038301001903810A0385170100'.
           05  FILLER                                PIC X(80) VALUE
            X'003C03810A0384030001500D834100020781180383010016038148' &
            X'0385170100003C03810A0384030001500D83410002078119038301' &
            X'001703810A0385220100003C03810A0384030001500D83410002'.
           05  FILLER                                PIC X(80) VALUE
            X'07811A03830100180381480385220100003C03810A038403000150' &
            X'0D83410002078115038301001303810A03852D0100007C03810A03' &
            X'84030001500D8341000A11818E03850201000088038138038407'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500F8102078120038301001E03819403850C0100007E03810A' &
            X'0384030001500D8341000207812203830100200381940385180100' &
            X'007E03810A0384030001500D8341000711819403852801000010'.
           05  FILLER                                PIC X(80) VALUE
            X'038108058201500F810107812303830200210381A6038526010000' &
            X'1403810C0384800081500D834100071181C2038528010000120381' &
            X'08058201500F810107812503830200220381D603852601000014'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C0384800081500D834100080F8301005603853E0100003C03' &
            X'810E0384010001500F81080F8302009803853E0100003C03810E05' &
            X'8201500F81080F830300DA03853E0100003C03810E058201500F'.
           05  FILLER                                PIC X(19) VALUE
            X'8338310111833831030D876801000038310213'.

      *                          : Unused but still required in call.  *
       01  PQVEADJ-3.
           05  FILLER                         PIC X.


       01  PQVEADJ-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  ADJ-VERT-NONE                  PIC 9 VALUE 0.
               88 ADJ-VERT-NONE-ON  VALUE 1.
               88 ADJ-VERT-NONE-OFF VALUE 0.

           05  ADJ-HOR-NONE                   PIC 9 VALUE 0.
               88 ADJ-HOR-NONE-ON  VALUE 1.
               88 ADJ-HOR-NONE-OFF VALUE 0.

           05  ADJ-TOP                        PIC 9 VALUE 0.
               88 ADJ-TOP-ON  VALUE 1.
               88 ADJ-TOP-OFF VALUE 0.

           05  ADJ-LEFT                       PIC 9 VALUE 0.
               88 ADJ-LEFT-ON  VALUE 1.
               88 ADJ-LEFT-OFF VALUE 0.

           05  ADJ-BOTTOM                     PIC 9 VALUE 0.
               88 ADJ-BOTTOM-ON  VALUE 1.
               88 ADJ-BOTTOM-OFF VALUE 0.

           05  ADJ-RIGHT                      PIC 9 VALUE 0.
               88 ADJ-RIGHT-ON  VALUE 1.
               88 ADJ-RIGHT-OFF VALUE 0.

           05  ADJ-HOR-SPACE-NONE             PIC 9 VALUE 0.
               88 ADJ-HOR-SPACE-NONE-ON  VALUE 1.
               88 ADJ-HOR-SPACE-NONE-OFF VALUE 0.

           05  ADJ-VERT-SPACE-NONE            PIC 9 VALUE 0.
               88 ADJ-VERT-SPACE-NONE-ON  VALUE 1.
               88 ADJ-VERT-SPACE-NONE-OFF VALUE 0.

           05  ADJ-SPACE-LEFT                 PIC 9 VALUE 0.
               88 ADJ-SPACE-LEFT-ON  VALUE 1.
               88 ADJ-SPACE-LEFT-OFF VALUE 0.

           05  ADJ-VERT-GAP-TO                PIC 9 VALUE 0.
               88 ADJ-VERT-GAP-TO-ON  VALUE 1.
               88 ADJ-VERT-GAP-TO-OFF VALUE 0.
           05  ADJ-HOR-GAP                    PIC X(2) VALUE ZERO.
           05  ADJ-VERT-GAP                   PIC X(2) VALUE ZERO.

           05  ADJ-HEIGHT-NONE                PIC 9 VALUE 0.
               88 ADJ-HEIGHT-NONE-ON  VALUE 1.
               88 ADJ-HEIGHT-NONE-OFF VALUE 0.

           05  ADJ-WIDTH-NONE                 PIC 9 VALUE 0.
               88 ADJ-WIDTH-NONE-ON  VALUE 1.
               88 ADJ-WIDTH-NONE-OFF VALUE 0.

           05  ADJ-SHORTEST                   PIC 9 VALUE 0.
               88 ADJ-SHORTEST-ON  VALUE 1.
               88 ADJ-SHORTEST-OFF VALUE 0.

           05  ADJ-WIDEST                     PIC 9 VALUE 0.
               88 ADJ-WIDEST-ON  VALUE 1.
               88 ADJ-WIDEST-OFF VALUE 0.

           05  ADJ-TALLEST                    PIC 9 VALUE 0.
               88 ADJ-TALLEST-ON  VALUE 1.
               88 ADJ-TALLEST-OFF VALUE 0.

           05  ADJ-NARROWEST                  PIC 9 VALUE 0.
               88 ADJ-NARROWEST-ON  VALUE 1.
               88 ADJ-NARROWEST-OFF VALUE 0.

           05  ADJ-OVERRIDE-LOCKS             PIC 9 VALUE 0.
               88 ADJ-OVERRIDE-LOCKS-ON  VALUE 1.
               88 ADJ-OVERRIDE-LOCKS-OFF VALUE 0.

           05  ADJ-ROWS                       PIC 9 VALUE 0.
               88 ADJ-ROWS-ON  VALUE 1.
               88 ADJ-ROWS-OFF VALUE 0.

           05  ADJ-COLUMNS                    PIC 9 VALUE 0.
               88 ADJ-COLUMNS-ON  VALUE 1.
               88 ADJ-COLUMNS-OFF VALUE 0.

           05  ADJ-STATICS                    PIC 9 VALUE 0.
               88 ADJ-STATICS-ON  VALUE 1.
               88 ADJ-STATICS-OFF VALUE 0.

           05  ADJ-GROUPS                     PIC 9 VALUE 0.
               88 ADJ-GROUPS-ON  VALUE 1.
               88 ADJ-GROUPS-OFF VALUE 0.

           05  ADJ-LINES                      PIC 9 VALUE 0.
               88 ADJ-LINES-ON  VALUE 1.
               88 ADJ-LINES-OFF VALUE 0.

           05  ADJ-BIG                        PIC 9 VALUE 0.
               88 ADJ-BIG-ON  VALUE 1.
               88 ADJ-BIG-OFF VALUE 0.

           05  ADJ-SKIP                       PIC 9 VALUE 0.
               88 ADJ-SKIP-ON  VALUE 1.
               88 ADJ-SKIP-OFF VALUE 0.

           05  ADJ-ONLY                       PIC 9 VALUE 0.
               88 ADJ-ONLY-ON  VALUE 1.
               88 ADJ-ONLY-OFF VALUE 0.

           05  ADJ-FIT-TEXT                   PIC 9 VALUE 0.
               88 ADJ-FIT-TEXT-ON  VALUE 1.
               88 ADJ-FIT-TEXT-OFF VALUE 0.

           05  ADJ-SPACE-RIGHT                PIC 9 VALUE 0.
               88 ADJ-SPACE-RIGHT-ON  VALUE 1.
               88 ADJ-SPACE-RIGHT-OFF VALUE 0.

           05  ADJ-KEEP-INSIDE                PIC 9 VALUE 0.
               88 ADJ-KEEP-INSIDE-ON  VALUE 1.
               88 ADJ-KEEP-INSIDE-OFF VALUE 0.

           05  ADJ-TEXT-SIDE                  PIC 9 VALUE 0.
               88 ADJ-TEXT-SIDE-ON  VALUE 1.
               88 ADJ-TEXT-SIDE-OFF VALUE 0.

           05  ADJ-MARGINS                    PIC 9 VALUE 0.
               88 ADJ-MARGINS-ON  VALUE 1.
               88 ADJ-MARGINS-OFF VALUE 0.
           05  ADJ-MARGIN-HOR                 PIC X(2) VALUE ZERO.
           05  ADJ-MARGIN-VERT                PIC X(2) VALUE ZERO.

           05  ADJ-FIT-BUTTONS                PIC 9 VALUE 0.
               88 ADJ-FIT-BUTTONS-ON  VALUE 1.
               88 ADJ-FIT-BUTTONS-OFF VALUE 0.

           05  ADJ-FIT-RADIOS                 PIC 9 VALUE 0.
               88 ADJ-FIT-RADIOS-ON  VALUE 1.
               88 ADJ-FIT-RADIOS-OFF VALUE 0.

           05  ADJ-FIT-CHECKS                 PIC 9 VALUE 0.
               88 ADJ-FIT-CHECKS-ON  VALUE 1.
               88 ADJ-FIT-CHECKS-OFF VALUE 0.
      *
