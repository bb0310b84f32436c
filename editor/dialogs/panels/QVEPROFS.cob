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
      *:-            Panel Name: QVEPROFS    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 6558           *
      *:-            RuntimeRev: 9           Fields...: 4              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEPROFS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEPROFS-1-HEADER.
             10  QVEPROFS-CURRENT-PANELSET.
               15  QVEPROFS-PANEL-NAME        PIC X(8) VALUE 'QVEPROFS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEPROFS-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEPROFS-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEPROFS-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEPROFS-EVENT-INACTIVATED            VALUE 8901.
               88  QVEPROFS-EVENT-ACTIVATED              VALUE 8900.
               88  QVEPROFS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEPROFS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEPROFS-SEARCH                       VALUE 1.
               88  QVEPROFS-OK                           VALUE 2.
               88  QVEPROFS-CANCEL                       VALUE 3.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEPROFS-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEPROFS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEPROFS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEPROFS-DO-CLOSE                     VALUE 2.
               88  QVEPROFS-DO-MINIMIZE                  VALUE 3.
               88  QVEPROFS-DO-MAXIMIZE                  VALUE 4.
               88  QVEPROFS-DO-RESTORE                   VALUE 5.
               88  QVEPROFS-DO-ACTIVATE                  VALUE 6.
               88  QVEPROFS-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEPROFS-ACTIVATED-PANELSET.
               15  QVEPROFS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEPROFS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEPROFS-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEPROFS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 4.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEPROFS-ACTIVE-FIELD-DATA.
               15  QVEPROFS-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEPROFS-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEPROFS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEPROFS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEPROFS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEPROFS-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEPROFS-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEPROFS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEPROFS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEPROFS-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEPROFS-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEPROFS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEPROFS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEPROFS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEPROFS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEPROFS-SIZE-POSITION.
      *                         : In Pixels
               15  QVEPROFS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEPROFS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEPROFS-WIDTH            PIC S9(9) COMP-5 VALUE 316.
               15  QVEPROFS-HEIGHT           PIC S9(9) COMP-5 VALUE 120.

           05  QVEPROFS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEPROFS-ATTRIBUTE-TABLE PIC X(20) VALUE LOW-VALUES.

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
      *                         :      QVEPROFS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEPROFS-ATTRIBUTE-TABLE.
               15  PROFS-SHOW-LIST-A.
                 20  PROFS-SHOW-LIST-P                PIC X.
                 20  PROFS-SHOW-LIST-C                PIC S9(4) COMP-5.
                 20  PROFS-SHOW-LIST-O                PIC X.
                 20  PROFS-SHOW-LIST-M                PIC X.
               15  PROFS-SHOW-PREVIOUS-A.
                 20  PROFS-SHOW-PREVIOUS-P            PIC X.
                 20  PROFS-SHOW-PREVIOUS-C            PIC S9(4) COMP-5.
                 20  PROFS-SHOW-PREVIOUS-O            PIC X.
                 20  PROFS-SHOW-PREVIOUS-M            PIC X.
               15  PROFS-SHOW-NONE-A.
                 20  PROFS-SHOW-NONE-P                PIC X.
                 20  PROFS-SHOW-NONE-C                PIC S9(4) COMP-5.
                 20  PROFS-SHOW-NONE-O                PIC X.
                 20  PROFS-SHOW-NONE-M                PIC X.
               15  PROFS-PROFILE-A.
                 20  PROFS-PROFILE-P                  PIC X.
                 20  PROFS-PROFILE-C                  PIC S9(4) COMP-5.
                 20  PROFS-PROFILE-O                  PIC X.
                 20  PROFS-PROFILE-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEPROFS-ATTRIBUTE-TABLE.
               15  QVEPROFS-ATTRIBUTE-BLOCK
                                       OCCURS 4 INDEXED QVEPROFS-IDX.
                 20  QVEPROFS-FIELD-PAINT             PIC X.
                 20  QVEPROFS-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEPROFS-FIELD-OPTION            PIC X.
                 20  QVEPROFS-FIELD-MISC              PIC X.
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
             10  QVEPROFS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Profile Selector'.
               15  M--SEARCH                         PIC X(9) VALUE
              'Search...'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(25) VALUE
              'Select profile to use by:'.
               15  C--PROFS-SHOW-LIST                PIC X(26) VALUE
              'Display List for selection'.
               15  C--PROFS-SHOW-PREVIOUS            PIC X(29) VALUE
              'Automatically Select Previous'.
               15  C--PROFS-SHOW-NONE                PIC X(14) VALUE
              'Use No Profile'.
               15  C--CTL-0005                       PIC X(60) VALUE
              'Select Which Profile you would like to use for this se' &
              'ssion:'.
               15  C--CTL-0007                       PIC X(9) VALUE
              'Search...'.
               15  C--CTL-0008                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0009                       PIC X(6) VALUE
              'Cancel'.
               15  T--SEARCH                         PIC X(46) VALUE
              'Use this to find profiles in other directories'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEPROFS-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEPROFS-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEPROFS-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEPROFS-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEPROFS-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEPROFS-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEPROFS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFD9030000D80100000200C2010000021500000201000085BC01' &
            X'0000C20381AE0381AE27C23201000032010000380100004A010000' &
            X'80010000980100009801000098010000AA010000AA010000C303'.
           05  FILLER                                PIC X(80) VALUE
            X'0000C303000087030000D7030000D7030000D7030000D7032E8101' &
            X'03813C0381010383090004038103078114038114088808C8003C01' &
            X'0000781781032F81010383100011038309001A038302001C0383'.
           05  FILLER                                PIC X(80) VALUE
            X'060022038319003B03831A005503831D007203830E008003813C07' &
            X'81BC03830900C503830200C70381061981CD03812E0D810A118108' &
            X'03810803852C010000340384070001500F810407810103830100'.
           05  FILLER                                PIC X(80) VALUE
            X'010381120381140381C803810A0384090003500D83410004078102' &
            X'03830100020381120381200381C803810A0384090001500D834100' &
            X'04078103038301000303811203812C0381C803810A0384090001'.
           05  FILLER                                PIC X(80) VALUE
            X'500D834100071181080381440381F0038108058201500F81060781' &
            X'040383FF000403810803814E03852C0100005C0384420021500D83' &
            X'4100080F8301000803816203813C03810E058201500F81080F83'.
           05  FILLER                                PIC X(72) VALUE
            X'02004A03816203813C03810E0384010001500F81080F8303008C03' &
            X'816203813C03810E058201500F8338310111833831021183383103' &
            X'15820215048302001703831500FF83000000'.


       01  QVEPROFS-3.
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
      *                         : For the Combobox Control named
      *                         : PROFS-PROFILE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 PROFS-PROFILE-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  PROFS-PROFILE-MAX PIC 9(4) COMP-5 VALUE 21.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  PROFS-PROFILE-SELS VALUE LOW-VALUES.
               15  PROFS-PROFILE-SEL OCCURS 21 INDEXED PROFS-PROFILE-SDX
                                           PIC X.
                 88 PROFS-PROFILE-SELECTED VALUE 'S'.
                 88 PROFS-PROFILE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PROFS-PROFILE-TBL.
               15  DAT--24-5355 PIC X(5355) VALUE LOW-VALUES.
             10  FILLER REDEFINES PROFS-PROFILE-TBL.
               15  PROFS-PROFILE-ITM OCCURS 21 INDEXED
                                          PROFS-PROFILE-IDX.
                 20  PROFS-PROFILE-VAL PIC X(255).


       01  QVEPROFS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  PROFS-SHOW-LIST                PIC 9 VALUE 0.
               88 PROFS-SHOW-LIST-ON  VALUE 1.
               88 PROFS-SHOW-LIST-OFF VALUE 0.

           05  PROFS-SHOW-PREVIOUS            PIC 9 VALUE 0.
               88 PROFS-SHOW-PREVIOUS-ON  VALUE 1.
               88 PROFS-SHOW-PREVIOUS-OFF VALUE 0.

           05  PROFS-SHOW-NONE                PIC 9 VALUE 0.
               88 PROFS-SHOW-NONE-ON  VALUE 1.
               88 PROFS-SHOW-NONE-OFF VALUE 0.
           05  PROFS-PROFILE                  PIC X(255) VALUE SPACE.
      *
