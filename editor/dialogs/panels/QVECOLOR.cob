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
      *:-            Panel Name: QVECOLOR    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 5098           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVECOLOR-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVECOLOR-1-HEADER.
             10  QVECOLOR-CURRENT-PANELSET.
               15  QVECOLOR-PANEL-NAME        PIC X(8) VALUE 'QVECOLOR'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVECOLOR-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVECOLOR-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVECOLOR-EVENT-AUTO-RETURN            VALUE 0.
               88  QVECOLOR-EVENT-INACTIVATED            VALUE 8901.
               88  QVECOLOR-EVENT-ACTIVATED              VALUE 8900.
               88  QVECOLOR-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVECOLOR-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVECOLOR-ADD-COLOR                    VALUE 7001.
               88  QVECOLOR-DELETE-COLOR                 VALUE 7006.
               88  QVECOLOR-FOREGROUND-COLOR             VALUE 7002.
               88  QVECOLOR-BACKGROUND-COLOR             VALUE 7003.
               88  QVECOLOR-WINDOWS-FOREGROUND           VALUE 7004.
               88  QVECOLOR-WINDOWS-BACKGROUND           VALUE 7005.
               88  QVECOLOR-OK                           VALUE 3.
               88  QVECOLOR-CANCEL                       VALUE 2.
               88  QVECOLOR-READ-FILE                    VALUE 8.
               88  QVECOLOR-SAVE-FILE                    VALUE 5.
               88  QVECOLOR-SAVE-FILE-AS                 VALUE 6.
               88  QVECOLOR-DELETE-ALL                   VALUE 10.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 COLR-LIST-GET-NEXT VALUE 5001.
               88 COLR-LIST-GET-PRIOR VALUE -5001.
               88 COLR-LIST-SELECTION VALUE 5005.
               88 COLR-LIST-DBLCLICK VALUE -5005.
               88 COLR-LIST-EDITED VALUE 5003.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVECOLOR-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVECOLOR-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVECOLOR-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVECOLOR-DO-CLOSE                     VALUE 2.
               88  QVECOLOR-DO-MINIMIZE                  VALUE 3.
               88  QVECOLOR-DO-MAXIMIZE                  VALUE 4.
               88  QVECOLOR-DO-RESTORE                   VALUE 5.
               88  QVECOLOR-DO-ACTIVATE                  VALUE 6.
               88  QVECOLOR-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  QVECOLOR-DO-RETURN-COLR-LIST        VALUE -2.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVECOLOR-ACTIVATED-PANELSET.
               15  QVECOLOR-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVECOLOR-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVECOLOR-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVECOLOR-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVECOLOR-ACTIVE-FIELD-DATA.
               15  QVECOLOR-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVECOLOR-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVECOLOR-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVECOLOR-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVECOLOR-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVECOLOR-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVECOLOR-MESSAGE-BEEP-RED             VALUE 41.
               88  QVECOLOR-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVECOLOR-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVECOLOR-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVECOLOR-MESSAGE-SILENT-RED           VALUE 51.
               88  QVECOLOR-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVECOLOR-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVECOLOR-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVECOLOR-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVECOLOR-SIZE-POSITION.
      *                         : In Pixels
               15  QVECOLOR-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVECOLOR-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVECOLOR-WIDTH            PIC S9(9) COMP-5 VALUE 285.
               15  QVECOLOR-HEIGHT           PIC S9(9) COMP-5 VALUE 291.

           05  QVECOLOR-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVECOLOR-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      QVECOLOR-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVECOLOR-ATTRIBUTE-TABLE.
               15  COLR-LIST-A.
                 20  COLR-LIST-P                      PIC X.
                 20  COLR-LIST-C                      PIC S9(4) COMP-5.
                 20  COLR-LIST-O                      PIC X.
                 20  COLR-LIST-M                      PIC X.
               15  COLR-SAMPLE-A.
                 20  COLR-SAMPLE-P                    PIC X.
                 20  COLR-SAMPLE-C                    PIC S9(4) COMP-5.
                 20  COLR-SAMPLE-O                    PIC X.
                 20  COLR-SAMPLE-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVECOLOR-ATTRIBUTE-TABLE.
               15  QVECOLOR-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED QVECOLOR-IDX.
                 20  QVECOLOR-FIELD-PAINT             PIC X.
                 20  QVECOLOR-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVECOLOR-FIELD-OPTION            PIC X.
                 20  QVECOLOR-FIELD-MISC              PIC X.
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
             10  QVECOLOR-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(12) VALUE
              'Named Colors'.
               15  M--ADD-COLOR                      PIC X(13) VALUE
              'Add New Color'.
               15  M--DELETE-COLOR                   PIC X(17) VALUE
              'Delete This Color'.
               15  M--FOREGROUND-COLOR               PIC X(16) VALUE
              'Foreground Color'.
               15  M--BACKGROUND-COLOR               PIC X(16) VALUE
              'Background Color'.
               15  M--WINDOWS-FOREGROUND             PIC X(22) VALUE
              'Use Windows Foreground'.
               15  M--WINDOWS-BACKGROUND             PIC X(22) VALUE
              'Use Windows Background'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--MENU-0009                      PIC X(4) VALUE
              'File'.
               15  M--READ-FILE                      PIC X(28) VALUE
              'Read In a Named Color file  '.
               15  M--SAVE-FILE                      PIC X(28) VALUE
              'Save Named Colors to file   '.
               15  M--SAVE-FILE-AS                   PIC X(23) VALUE
              'Save Named Colors AS...'.
               15  M--MENU-0013                      PIC X(11) VALUE
              'Mass Delete'.
               15  M--DELETE-ALL                     PIC X(23) VALUE
              'Delete All Named Colors'.
               15  C--CTL-0001                       PIC X(33) VALUE
              'Right Click to edit a Named Color'.
               15  C--CTL-0003                       PIC X(86) VALUE
              'Each named color has a foreground and background color' &
              ' which must be set individually.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(139) VALUE
              'These colors will be defined in your panel so that you' &
              ' may use them as a source for a MOVE to change the col' &
              'ors of fields or listview rows.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(76) VALUE
              'Use descriptive names for your colors. Names must be l' &
              'egal COBOL data names.'.
               15  C--CTL-0004                       PIC X(13) VALUE
              'Sample Output'.
               15  C--CTL-0006                       PIC X(72) VALUE
              'See the File menu on this panel to transfer colors to/' &
              'from other panels.'.
               15  C--CTL-0007                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0008                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(39) VALUE
              'Color Name (Must be a legal COBOL word)'.
               15  E--EXTRA-STRING-002               PIC X(3) VALUE
              'No.'.
               15  E--EXTRA-STRING-003               PIC X(39) VALUE
              'Color Name (Must be a legal COBOL word)'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVECOLOR-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVECOLOR-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVECOLOR-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVECOLOR-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVECOLOR-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVECOLOR-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVECOLOR-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF14090000000000000200B50300000C07000015000000AF0300' &
            X'00B8000000AE000000AE0000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'32010000380100008C010000BC010000C8010000C8010000DA0100' &
            X'002E0200002E020000EE040000EE040000D6030000540600005406' &
            X'0000540600005406000056060000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000100000035010000010000000800020000000E00000003000000' &
            X'2A0000002A000000000000000008C8001D010000230100000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000000000000000000000000E0000000900640000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000010000000C000D0000000D001A00'.
           05  FILLER                                PIC X(80) VALUE
            X'000011002B00000010003B00000010004B00000016006100000016' &
            X'007700000002007900000006007F0000000400830000001C009F00' &
            X'00001C00BB0000001700D20000000B00DD0000001700F4000000'.
           05  FILLER                                PIC X(80) VALUE
            X'21000000000000001501000035014A0200000D0000000000000057' &
            X'02000048009F0200000200A1020000060000000000000000000000' &
            X'0000A70200002700CE0200000300D10200002700000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000700'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000800000004000000B00000' &
            X'000800000000000150000000000000000000000000000000100000' &
            X'000000000001000000090001000100080000000E000000B00000'.
           05  FILLER                                PIC X(80) VALUE
            X'00C80000000D028150000000000000000000000000004100070000' &
            X'000000000000000000000000000000C00000000E00000055000000' &
            X'9600000000000150000000000000000000000000000000070000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000C0000000AA00000055000000' &
            X'080000000000015000000000000000000000000000000001000000' &
            X'000000000A0000000C0002000000C0000000B40000003C000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0000008008805000000000000000000000000000410007000000' &
            X'000000000000000000000000000008000000DE0000000D01000010' &
            X'0000000000015000000000000000000000000000000008000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000000000000700A00000000C010000380000000E' &
            X'000000010001500000000000000000000000000000000800000000' &
            X'00000000000000000000000800DD0000000C010000380000000E'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000001500000000000000000000000000000003231591B00' &
            X'00000000000000000002000000000032315E1B0000000000000000' &
            X'000002000000000032315A1B0000000000000000000002000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000032315B1B0000000000000000000002000000000032315C1B00' &
            X'00000000000000000002000000000032315D1B0000000000000000' &
            X'0000020000000000383103000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000038310200000000000000000000000000000000003031000000' &
            X'001000000000000000000000000000303208000000000000000000' &
            X'0000000000000000303205000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000030320600000000000000000000000000000000003032000000' &
            X'00100000000000000000000000000030330A000000000000000000' &
            X'0000000000000000000000000C07000002003600360000003200'.
           05  FILLER                                PIC X(80) VALUE
            X'23000200891300008B138D130200410003001500410001008E0000' &
            X'000018000200410002001600000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000200000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(4) VALUE
            X'00000000'.


       01  QVECOLOR-3.
      *                         :---------------------------------------
      * ------------------------: The panel-3 area contains values     *
      *                         : for listboxes, comboboxes, etc.      *
      *                         : You may modify these in your         *
      *                         : program.  If you set an entry to     *
      *                         : all LOW-VALUE or SPACE, it will      *
      *                         : not be displayed.                    *
      *            Do Not Edit  : Make changes to names and number     *
      *                         : of entries using the panel editor.   *
      *                         :---------------------------------------

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : COLR-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 COLR-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  COLR-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  COLR-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  COLR-LIST-RESET            VALUE 'R'.
               15  COLR-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  COLR-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  COLR-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  COLR-LIST-ICON             VALUE '1'.
                 88  COLR-LIST-SMALL-ICON       VALUE '2'.
                 88  COLR-LIST-LIST             VALUE '3'.
                 88  COLR-LIST-REPORT           VALUE '4'.
                 88  COLR-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  COLR-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  COLR-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  COLR-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  COLR-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  COLR-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  COLR-LIST-SCROLL-X          PIC X(2) VALUE HIGH-VALUES.
               88  COLR-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES COLR-LIST-SCROLL-X.
               15  COLR-LIST-SCROLL-TO-KEY   PIC X(2).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in COLR-LIST
             10  COLR-LIST-SELECTION-INDEX   PIC 9(9) COMP-5 VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  COLR-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  COLR-LIST-GET-FROM-KEY     PIC X(2) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  COLR-LIST-TOP-OF-LIST-KEY  PIC X(2) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  COLR-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  COLR-LIST-SEL1-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  COLR-LIST-SEL2-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  COLR-LIST-REC1-COL1       PIC X(21) VALUE LOW-VALUES.
               15  COLR-LIST-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  COLR-LIST-MAX PIC 9(4) COMP-5 VALUE 50.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  COLR-LIST-TBL.
               15  DAT--55-1750 PIC X(1750) VALUE LOW-VALUES.
             10  FILLER REDEFINES COLR-LIST-TBL.
               15  COLR-LIST-ROW OCCURS 50 INDEXED COLR-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  COLR-LIST--SELECT       PIC X.
                   88 COLR-LIST--SELECTED VALUE 'S'.
                 20  COLR-LIST--COLOR        PIC XX.
                 20  COLR-LIST--FONT         PIC X.
                 20  COLR-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  COLR-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  COLR-LIST--KEY          PIC X(2).
      *                         : Must not be low-values.
                 20  COLR-LIST-COL1           PIC X(21).
                 20  COLR-LIST-COL2           PIC X(2).


       01  QVECOLOR-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  COLR-LIST                      PIC 9(9) VALUE ZERO.
             88  COLR-LIST-NONE-SELECTED   VALUE ZERO.
           05  COLR-SAMPLE                    PIC X(12) VALUE SPACE.
      *
