"""A speech server for Orca that says nothing: the tests read what Orca
would say from its debug file, where every utterance is a line
"SPEECH OUTPUT: '...'". Orca loads it by module name (speechServerFactory).
Orca writes that file through a buffer; loading this module makes it write
each line as it comes, so that a test reads what was said after each step."""

from orca import debug, speechserver

if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
